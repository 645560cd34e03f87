#include "ui/win32/frmBilan.h"

#include "ui/win32/BoucleMessages.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

constexpr int kLargeur = 520;
constexpr int kHauteurLigne = 18;

}  // namespace

std::string LigneAffichee(const LigneBilan& ligne) {
  return (ligne.nombre ? NombreAffiche(*ligne.nombre) : std::string()) + ligne.suite;
}

frmBilan::frmBilan(HWND proprietaire, const BilanAvecFichiers& bilan) : proprietaire_(proprietaire) {
  const ContenuBilan contenu = ContenuDuBilan(bilan);
  std::string lignes;
  for (const LigneBilan& ligne : contenu.lignes)
    lignes += (lignes.empty() ? "" : "\r\n") + LigneAffichee(ligne);
  const int hauteurBilan = static_cast<int>(contenu.lignes.size()) * kHauteurLigne;
  const int yFichiers = 14 + hauteurBilan + 10;
  const int yBoutons = yFichiers + 2 * kHauteurLigne + 14;
  Creer(Large(contenu.titre), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        proprietaire, kLargeur, yBoutons + 38);
  AjouterControle(L"STATIC", Large(lignes), SS_LEFT | SS_NOPREFIX, kIdBilan,
                  {14, 14, kLargeur - 28, hauteurBilan});
  AjouterControle(L"STATIC", Large(contenu.cible),
                  SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, kIdCible,
                  {14, yFichiers, kLargeur - 28, kHauteurLigne});
  AjouterControle(L"STATIC", Large(contenu.journal),
                  SS_LEFT | SS_NOPREFIX | SS_PATHELLIPSIS, kIdJournal,
                  {14, yFichiers + kHauteurLigne, kLargeur - 28, kHauteurLigne});
  AjouterControle(L"BUTTON", Large(kLibelleVoirJournal), BS_PUSHBUTTON | WS_TABSTOP, kIdVoirJournal,
                  {kLargeur - 250, yBoutons, 130, 26});
  AjouterControle(L"BUTTON", Large(kLibelleOK), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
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
