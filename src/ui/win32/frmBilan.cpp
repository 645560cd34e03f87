/*
 * Lays out the statistics box and runs it as a modal dialog. The constructor derives the positions
 * from the number of statistics lines, then creates the controls. Executer waits until Traiter
 * sets fini_ and returns journalDemande_. Each path has a ZoneChemin, to which Traiter forwards
 * the notifications of its control.
 */
#include "ui/win32/frmBilan.h"

#include <string_view>
#include <vector>

#include "ui/logique/LettresAcces.h"
#include "ui/win32/BoucleMessages.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

constexpr int kLargeur = 520;
constexpr int kHauteurLigne = 18;

}  // namespace

std::string LigneAffichee(const LigneBilan& ligne) {
  // A line without a number is shown as its text alone.
  return (ligne.nombre ? NombreAffiche(*ligne.nombre) : std::string()) + ligne.suite;
}

frmBilan::frmBilan(HWND proprietaire, const BilanAvecFichiers& bilan) : proprietaire_(proprietaire) {
  const ContenuBilan contenu = ContenuDuBilan(bilan);
  std::string lignes;
  for (const LigneBilan& ligne : contenu.lignes)
    lignes += (lignes.empty() ? "" : "\r\n") + LigneAffichee(ligne);
  const int hauteurBilan = static_cast<int>(contenu.lignes.size()) * kHauteurLigne;
  // With four lines: 4 * 18 = 72, the paths start at 14 + 72 + 10 = 96, the buttons at 96 + 36 +
  // 14 = 146, and the height is 184.
  const int yFichiers = 14 + hauteurBilan + 10;
  const int yBoutons = yFichiers + 2 * kHauteurLigne + 14;
  Creer(Large(contenu.titre), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        proprietaire, kLargeur, yBoutons + 38);
  AjouterControle(L"STATIC", Large(lignes), SS_LEFT | SS_NOPREFIX, kIdBilan,
                  {14, 14, kLargeur - 28, hauteurBilan});
  int y = yFichiers;
  for (const auto& [identifiant, texte] : {std::pair{kIdCible, &contenu.cible},
                                           std::pair{kIdJournal, &contenu.journal}}) {
    const HWND zone = AjouterControle(L"EDIT", L"", ES_READONLY | ES_AUTOHSCROLL | WS_TABSTOP,
                                      identifiant, {14, y, kLargeur - 28, kHauteurLigne});
    chemins_.push_back(std::make_unique<ZoneChemin>(Poignee(), zone, *texte));
    y += kHauteurLigne;
  }
  const std::string_view boutons[] = {kLibelleVoirJournal, kLibelleOK};
  const std::vector<std::string> libelles = AvecLettresAcces(boutons);
  AjouterControle(L"BUTTON", Large(libelles[0]), BS_PUSHBUTTON | WS_TABSTOP, kIdVoirJournal,
                  {kLargeur - 250, yBoutons, 130, 26});
  AjouterControle(L"BUTTON", Large(libelles[1]), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK,
                  {kLargeur - 110, yBoutons, 96, 26});
}

bool frmBilan::Executer() {
  SetFocus(Controle(IDOK));
  // Nothing here sets fini_ back to false, so an object serves for one run.
  ExecuterModal(Poignee(), proprietaire_, fini_);
  return journalDemande_;
}

LRESULT frmBilan::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      // For a control's notification, `l` is its handle and the high word of `w` the code.
      for (const auto& chemin : chemins_)
        if (reinterpret_cast<HWND>(l) == chemin->Zone()) chemin->Notifier(HIWORD(w));
      switch (LOWORD(w)) {
        case kIdVoirJournal:
          // Set before falling through to the common end, where the box closes as it does for OK.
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
      // Not passed to the base class: the flag alone ends the modal loop, and Executer still has
      // to read its answer.
      fini_ = true;
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
