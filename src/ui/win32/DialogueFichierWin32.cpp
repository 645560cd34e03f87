#include "ui/win32/DialogueFichierWin32.h"

#include <commdlg.h>

#include <filesystem>
#include <vector>

#include "io/NomsSysteme.h"
#include "shell/Version.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/win32/BoiteMessageWin32.h"
#include "ui/win32/FiltreWin32.h"
#include "ui/win32/TexteWin32.h"
#include "ui/win32/frmQuestionGenre.h"

namespace morvalis::win32 {

namespace {

// Room for a long name, as the wide file functions take them.
constexpr std::size_t kLongueurNom = 32768;

struct Echange {
  const DemandeFichierPoints& demande;
  const ControleNom* controle;  // null for the open dialog
};

const PaireFiltre* PaireChoisie(const OPENFILENAMEW& description) {
  const auto& echange = *reinterpret_cast<const Echange*>(description.lCustData);
  const auto& filtres = echange.demande.filtres;
  const auto index = static_cast<std::size_t>(description.nFilterIndex);
  return index >= 1 && index <= filtres.size() ? &filtres[index - 1] : nullptr;
}

// The name box takes the extension of the filter just chosen.
void SuivreFiltre(HWND dialogue, const OPENFILENAMEW& description) {
  const PaireFiltre* paire = PaireChoisie(description);
  if (paire == nullptr) return;
  std::wstring nom(kLongueurNom, L'\0');
  const LRESULT longueur = SendMessageW(dialogue, CDM_GETSPEC, static_cast<WPARAM>(nom.size()),
                                        reinterpret_cast<LPARAM>(nom.data()));
  if (longueur <= 1) return;
  nom.resize(static_cast<std::size_t>(longueur) - 1);
  const std::wstring nouveau = Large(NomSelonFiltre(NomSysteme(std::filesystem::path(nom)), *paire));
  // The name box of the dialog, whichever form the system gives it.
  for (const int zoneNom : {cmb13, edt1})
    SendMessageW(dialogue, CDM_SETCONTROLTEXT, zoneNom, reinterpret_cast<LPARAM>(nouveau.c_str()));
}

// True when the dialog may close on the name it holds.
bool AccepterNom(HWND dialogue, const OPENFILENAMEW& description) {
  const auto& echange = *reinterpret_cast<const Echange*>(description.lCustData);
  if (echange.controle == nullptr) return true;
  const ControleNomCible controle = (*echange.controle)(
      {NomSysteme(std::filesystem::path(description.lpstrFile)),
       static_cast<int>(description.nFilterIndex)});
  switch (controle.verdict) {
    case VerdictNomCible::Accepte:
      return true;
    case VerdictNomCible::Refuse:
      MessageBoxW(dialogue, Large(controle.texte).c_str(), Large(kTitreProgramme).c_str(),
                  MB_OK | MB_ICONWARNING);
      return false;
    case VerdictNomCible::AConfirmer:
      return PoserQuestion(dialogue, Large(kTitreProgramme), Large(controle.texte));
  }
  return true;
}

UINT_PTR CALLBACK Crochet(HWND enfant, UINT message, WPARAM, LPARAM l) {
  if (message != WM_NOTIFY) return 0;
  const auto* notification = reinterpret_cast<const OFNOTIFYW*>(l);
  const HWND dialogue = GetParent(enfant);
  switch (notification->hdr.code) {
    case CDN_TYPECHANGE:
      SuivreFiltre(dialogue, *notification->lpOFN);
      return 0;
    case CDN_FILEOK:
      if (AccepterNom(dialogue, *notification->lpOFN)) return 0;
      // The dialog stays open on the name.
      SetWindowLongPtrW(enfant, DWLP_MSGRESULT, 1);
      return 1;
    default:
      return 0;
  }
}

// What the dialog closed on: its name box's names, the folder first when there are several, and
// the filter index.
struct Reponse {
  std::vector<std::wstring> noms;
  int indexFiltre;
};

std::optional<Reponse> Montrer(HWND parent, const DemandeFichierPoints& demande,
                               const ControleNom* controle) {
  const bool enregistrer = demande.sens == SensDialogue::Enregistrer;
  const std::wstring filtre = FiltreCommun(TexteFiltre(demande.filtres));
  const std::wstring titre = Large(demande.titre);
  const std::wstring dossier = CheminSysteme(demande.dossier).native();
  const auto premiere = PaireDIndex(demande.filtres, demande.indexFiltre);
  // A name typed without an extension takes the one of the selected filter.
  const std::wstring extension =
      premiere ? Large(ExtensionDuFiltre(*premiere).substr(1)) : std::wstring();
  std::wstring nom(kLongueurNom, L'\0');
  if (enregistrer && premiere && !demande.nomPropose.empty()) {
    const std::wstring propose = CheminSysteme(NomPropose(demande.nomPropose, *premiere)).native();
    nom.replace(0, propose.size(), propose);
  }
  Echange echange{demande, controle};
  OPENFILENAMEW description{};
  description.lStructSize = sizeof description;
  description.hwndOwner = parent;
  description.lpstrFilter = filtre.c_str();
  description.nFilterIndex = static_cast<DWORD>(demande.indexFiltre);
  description.lpstrFile = nom.data();
  description.nMaxFile = static_cast<DWORD>(nom.size());
  description.lpstrInitialDir = dossier.empty() ? nullptr : dossier.c_str();
  description.lpstrTitle = titre.c_str();
  description.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
  description.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                      OFN_ENABLEHOOK | (enregistrer ? 0 : OFN_ALLOWMULTISELECT);
  description.lpfnHook = &Crochet;
  description.lCustData = reinterpret_cast<LPARAM>(&echange);
  const BOOL choisi =
      enregistrer ? GetSaveFileNameW(&description) : GetOpenFileNameW(&description);
  if (!choisi) return std::nullopt;
  // The names end with an empty one.
  Reponse reponse{{}, static_cast<int>(description.nFilterIndex)};
  for (const wchar_t* suivant = nom.c_str(); *suivant != L'\0'; suivant += reponse.noms.back().size() + 1)
    reponse.noms.emplace_back(suivant);
  return reponse;
}

}  // namespace

std::optional<FichiersChoisis> DialogueFichierWin32::Ouvrir(HWND parent,
                                                           const DemandeFichierPoints& demande) {
  const auto reponse = Montrer(parent, demande, nullptr);
  if (!reponse) return std::nullopt;
  FichiersChoisis choix{{}, reponse->indexFiltre};
  // One name is the file's whole name; several are the folder, then the files in it.
  if (reponse->noms.size() == 1) {
    choix.noms.push_back(NomSysteme(std::filesystem::path(reponse->noms.front())));
  } else {
    const std::filesystem::path dossier(reponse->noms.front());
    for (std::size_t i = 1; i < reponse->noms.size(); ++i)
      choix.noms.push_back(NomSysteme(dossier / reponse->noms[i]));
  }
  return choix;
}

std::optional<FichierChoisi> DialogueFichierWin32::Enregistrer(HWND parent,
                                                              const DemandeFichierPoints& demande,
                                                              const ControleNom& controle) {
  const auto reponse = Montrer(parent, demande, &controle);
  if (!reponse) return std::nullopt;
  return FichierChoisi{NomSysteme(std::filesystem::path(reponse->noms.front())), reponse->indexFiltre};
}

std::optional<GenreFormat> DialogueFichierWin32::DemanderGenre(HWND parent, const std::string& titre,
                                                              const QuestionGenreSource& question) {
  return frmQuestionGenre(parent, Large(titre), question).Executer();
}

}  // namespace morvalis::win32
