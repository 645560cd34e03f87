#include "ui/win32/frmBilan.h"

#include <charconv>

#include "io/NomsSysteme.h"
#include "shell/Version.h"
#include "ui/win32/BoucleMessages.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

constexpr int kLargeur = 520;
constexpr int kHauteurLigne = 18;

std::wstring NomAffiche(const std::string& nom) { return CheminSysteme(nom).native(); }

}  // namespace

std::wstring LigneBilanAffichee(std::string_view ligne) {
  std::int64_t nombre = 0;
  const auto lu = std::from_chars(ligne.data(), ligne.data() + ligne.size(), nombre);
  if (lu.ec != std::errc() || lu.ptr == ligne.data()) return LargeDepuisWindows1252(ligne);
  const auto chiffres = static_cast<std::size_t>(lu.ptr - ligne.data());
  return NombreAffiche(nombre) + LargeDepuisWindows1252(ligne.substr(chiffres));
}

frmBilan::frmBilan(HWND proprietaire, const BilanAvecFichiers& bilan) : proprietaire_(proprietaire) {
  std::wstring lignes;
  for (const std::string& ligne : bilan.lignes)
    lignes += (lignes.empty() ? L"" : L"\r\n") + LigneBilanAffichee(ligne);
  const int hauteurBilan = static_cast<int>(bilan.lignes.size()) * kHauteurLigne;
  const int yFichiers = 14 + hauteurBilan + 10;
  const int yBoutons = yFichiers + 2 * kHauteurLigne + 14;
  Creer(Large(kTitreProgramme), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        proprietaire, kLargeur, yBoutons + 38);
  AjouterControle(L"STATIC", lignes, SS_LEFT | SS_NOPREFIX, kIdBilan,
                  {14, 14, kLargeur - 28, hauteurBilan});
  AjouterControle(L"STATIC", L"Fichier cible : " + NomAffiche(bilan.nomCible),
                  SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, kIdCible,
                  {14, yFichiers, kLargeur - 28, kHauteurLigne});
  AjouterControle(L"STATIC", L"Journal : " + NomAffiche(bilan.nomJournal),
                  SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, kIdJournal,
                  {14, yFichiers + kHauteurLigne, kLargeur - 28, kHauteurLigne});
  AjouterControle(L"BUTTON", L"Voir le journal", BS_PUSHBUTTON | WS_TABSTOP, kIdVoirJournal,
                  {kLargeur - 250, yBoutons, 130, 26});
  AjouterControle(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
                  {kLargeur - 110, yBoutons, 96, 26});
}

bool frmBilan::Executer() {
  SetFocus(Controle(IDOK));
  ExecuterModal(Poignee(), proprietaire_, fini_);
  return journalDemande_;
}

LRESULT frmBilan::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case kIdVoirJournal:
          journalDemande_ = true;
          [[fallthrough]];
        case IDOK:
        case IDCANCEL:
          fini_ = true;
          break;
        default:
          break;
      }
      return 0;
    case WM_CLOSE:
      fini_ = true;
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
