#include "ui/win32/DialogueFichierWin32.h"

#include <commdlg.h>

#include <vector>

#include "io/NomsSysteme.h"
#include "ui/win32/FiltreWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

// Room for a long name, as the wide file functions take them.
constexpr std::size_t kLongueurNom = 32768;

struct Echange {
  const DemandeFichier* demande;
};

std::wstring NomSansDossier(const std::wstring& nom) {
  const std::size_t barre = nom.find_last_of(L"\\/");
  return barre == std::wstring::npos ? nom : nom.substr(barre + 1);
}

// The proposed name follows the filter: the dialog's name box takes the new extension.
void SuivreFiltre(HWND dialogue, const OPENFILENAMEW& description) {
  const auto* echange = reinterpret_cast<const Echange*>(description.lCustData);
  const std::string extension =
      ExtensionDuFiltre(echange->demande->filtre, static_cast<int>(description.nFilterIndex));
  if (extension.empty()) return;
  std::wstring nom(kLongueurNom, L'\0');
  const LRESULT longueur = SendMessageW(dialogue, CDM_GETSPEC, nom.size(),
                                        reinterpret_cast<LPARAM>(nom.data()));
  if (longueur <= 1) return;
  nom.resize(static_cast<std::size_t>(longueur) - 1);
  const std::wstring nouveau = AvecExtension(NomSansDossier(nom), Large(extension));
  for (const int zoneNom : {cmb13, edt1})
    SendMessageW(dialogue, CDM_SETCONTROLTEXT, zoneNom, reinterpret_cast<LPARAM>(nouveau.c_str()));
}

UINT_PTR CALLBACK Crochet(HWND enfant, UINT message, WPARAM, LPARAM l) {
  if (message != WM_NOTIFY) return 0;
  const auto* notification = reinterpret_cast<const OFNOTIFYW*>(l);
  if (notification->hdr.code == CDN_TYPECHANGE) SuivreFiltre(GetParent(enfant), *notification->lpOFN);
  return 0;
}

}  // namespace

std::string ExtensionDuFiltre(std::string_view filtre, int index) {
  std::vector<std::string_view> parties;
  for (std::size_t debut = 0;;) {
    const std::size_t barre = filtre.find('|', debut);
    parties.push_back(filtre.substr(debut, barre - debut));
    if (barre == std::string_view::npos) break;
    debut = barre + 1;
  }
  const auto rang = static_cast<std::size_t>(2 * index - 1);
  if (index < 1 || rang >= parties.size()) return {};
  const std::string_view motif = parties[rang];
  if (motif.size() < 3 || motif.substr(0, 2) != "*." ||
      motif.find_first_of("*?;. ", 2) != std::string_view::npos)
    return {};
  return std::string(motif.substr(2));
}

std::wstring AvecExtension(const std::wstring& nom, const std::wstring& extension) {
  const std::size_t point = nom.find_last_of(L'.');
  return (point == std::wstring::npos || point == 0 ? nom : nom.substr(0, point)) + L"." +
         extension;
}

std::optional<FichierChoisi> DialogueFichierWin32::Afficher(HWND parent,
                                                           const DemandeFichier& demande) {
  const std::wstring filtre = FiltreCommun(demande.filtre);
  const std::wstring titre = Large(demande.titre);
  const std::wstring dossier = Large(demande.dossier);
  const std::string extension = ExtensionDuFiltre(demande.filtre, demande.indexFiltre);
  const std::wstring extensionParDefaut = Large(extension.empty() ? "ptv" : extension);
  std::wstring nom(kLongueurNom, L'\0');
  if (demande.enregistrer && !demande.nomPropose.empty()) {
    const std::wstring propose = extension.empty() ? Large(demande.nomPropose)
                                                   : AvecExtension(Large(demande.nomPropose),
                                                                   Large(extension));
    nom.replace(0, propose.size(), propose);
  }
  Echange echange{&demande};
  OPENFILENAMEW description{};
  description.lStructSize = sizeof description;
  description.hwndOwner = parent;
  description.lpstrFilter = filtre.c_str();
  description.nFilterIndex = static_cast<DWORD>(demande.indexFiltre);
  description.lpstrFile = nom.data();
  description.nMaxFile = static_cast<DWORD>(nom.size());
  description.lpstrInitialDir = dossier.empty() ? nullptr : dossier.c_str();
  description.lpstrTitle = titre.c_str();
  // A name typed without an extension takes the one of the selected filter.
  description.lpstrDefExt = extensionParDefaut.c_str();
  description.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST |
                      OFN_NOCHANGEDIR | OFN_ENABLEHOOK;
  description.lpfnHook = &Crochet;
  description.lCustData = reinterpret_cast<LPARAM>(&echange);
  const BOOL choisi = demande.enregistrer ? GetSaveFileNameW(&description)
                                          : GetOpenFileNameW(&description);
  if (!choisi) return std::nullopt;
  nom.resize(nom.find(L'\0'));
  return FichierChoisi{NomSysteme(std::filesystem::path(nom)),
                       static_cast<int>(description.nFilterIndex)};
}

}  // namespace morvalis::win32
