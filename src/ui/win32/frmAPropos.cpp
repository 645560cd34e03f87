/*
 * Builds the About box from the texts of TextesDeLAPropos and answers its two buttons. The
 * constructor creates all the controls; Traiter then either starts the system information tool or
 * hides the box and asks its owner, through decharger_, to destroy it. The title's font is created
 * here and has to be freed here, since a control does not own the font it is given.
 */
#include "ui/win32/frmAPropos.h"

#include "ui/logique/APropos.h"
#include "ui/logique/ContenuBilan.h"
#include "ui/win32/RessourcesWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

// The title's font: the message font, larger and bold.
HFONT PoliceTitre(HWND libelle) {
  // Starts from the font the label already has, so the label must have received its own first. The
  // caller owns the result, which is null on failure.
  LOGFONTW description{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(libelle, WM_GETFONT, 0, 0)), sizeof description,
             &description);
  // Multiplying before dividing matters in integers: -12 gives -96 / 5 = -19, whereas 8 / 5 alone
  // would be 1. The sign, which tells how Windows measures the height, is kept.
  description.lfHeight = description.lfHeight * 8 / 5;
  description.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&description);
}

}  // namespace

frmAPropos::frmAPropos(HWND proprietaire, BoiteMessage& boite, const ServicesFenetre& services,
                       std::function<void()> decharger)
    : boite_(boite), services_(services), decharger_(std::move(decharger)) {
  const TextesAPropos textes = TextesDeLAPropos();
  Creer(Large(textes.titreFenetre), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        proprietaire, kLargeurAPropos, kHauteurAPropos);
  const HWND icone = AjouterControle(L"STATIC", L"", SS_ICON, kIdIcone, {14, 14, 32, 32});
  SendMessageW(icone, STM_SETICON, reinterpret_cast<WPARAM>(IconeProgramme(AEchelle(32))), 0);
  const HWND libelleTitre =
      AjouterControle(L"STATIC", Large(textes.titre), SS_LEFT | SS_NOPREFIX, kIdTitre, {64, 12, 300, 30});
  policeTitre_ = PoliceTitre(libelleTitre);
  SendMessageW(libelleTitre, WM_SETFONT, reinterpret_cast<WPARAM>(policeTitre_), FALSE);
  AjouterControle(L"STATIC", Large(textes.version), SS_LEFT, kIdVersion, {64, 46, 300, 20});
  AjouterControle(L"STATIC", Large(textes.description), SS_LEFT,
                  kIdDescription, {64, 70, 300, 40});
  // Etched, a horizontal line is the grey line over a white one.
  AjouterControle(L"STATIC", L"", SS_ETCHEDHORZ, kIdLigne, {8, 150, 366, 2});
  AjouterControle(L"STATIC", Large(textes.avertissement), SS_LEFT | SS_NOPREFIX, kIdAvertissement,
                  {14, 164, 240, 60});
  AjouterControle(L"BUTTON", Large(kLibelleOK), BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, {268, 164, 100, 26});
  AjouterControle(L"BUTTON", Large(kLibelleSysInfo), BS_PUSHBUTTON | WS_TABSTOP, kIdSysInfo,
                  {268, 198, 100, 26});
}

frmAPropos::~frmAPropos() {
  if (policeTitre_ != nullptr) DeleteObject(policeTitre_);
}

LRESULT frmAPropos::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SHOWWINDOW:
      // `w` is nonzero when the box is being shown, not hidden, so OK has the focus at each
      // opening.
      if (w) SetFocus(Controle(IDOK));
      break;
    case WM_COMMAND:
      if (LOWORD(w) == kIdSysInfo) {
        // The box stays open; a missing tool is reported through boite_.
        StartSysInfo(services_.registre, services_.existence, services_.lanceur, boite_);
      } else if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
        // No control here bears IDCANCEL: it comes from Escape.
        Cacher();
        decharger_();
      }
      return 0;
    case WM_CLOSE:
      Cacher();
      decharger_();
      return 0;
    default:
      break;
  }
  return Fenetre::Traiter(message, w, l);
}

}  // namespace morvalis::win32
