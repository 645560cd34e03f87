#include "ui/win32/frmAPropos.h"

#include <filesystem>

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"
#include "shell/Version.h"
#include "ui/win32/RessourcesWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

const std::string kCleSysInfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kValeurSysInfo = "PATH";
const std::string kCleDossierSysInfo = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kValeurDossierSysInfo = "MSINFO";
const std::string kFichierSysInfo = "\\MSINFO32.EXE";
constexpr TexteAnsi kSysInfoIndisponible{"System Information Is Unavailable At This Time"};

std::wstring TexteVersion() {
  return L"Version " + std::to_wstring(kVersionMajeure) + L"." + std::to_wstring(kVersionMineure) +
         L"." + std::to_wstring(kVersionRevision);
}

// The title's font: the message font, larger and bold.
HFONT PoliceTitre(HWND libelle) {
  LOGFONTW description{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageW(libelle, WM_GETFONT, 0, 0)), sizeof description,
             &description);
  description.lfHeight = description.lfHeight * 8 / 5;
  description.lfWeight = FW_BOLD;
  return CreateFontIndirectW(&description);
}

}  // namespace

frmAPropos::frmAPropos(HWND proprietaire, BoiteMessage& boite, const ServicesFenetre& services,
                       std::function<void()> decharger)
    : boite_(boite), registre_(services.registre), lanceur_(services.lanceur),
      decharger_(std::move(decharger)) {
  const std::wstring titre = Large(kTitreProgramme);
  Creer(L"A propos de " + titre, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        proprietaire, 382, 237);
  const HWND icone = AjouterControle(L"STATIC", L"", SS_ICON, kIdIcone, {14, 14, 32, 32});
  SendMessageW(icone, STM_SETICON, reinterpret_cast<WPARAM>(IconeProgramme(AEchelle(32))), 0);
  const HWND libelleTitre =
      AjouterControle(L"STATIC", titre, SS_LEFT | SS_NOPREFIX, kIdTitre, {64, 12, 300, 30});
  policeTitre_ = PoliceTitre(libelleTitre);
  SendMessageW(libelleTitre, WM_SETFONT, reinterpret_cast<WPARAM>(policeTitre_), FALSE);
  AjouterControle(L"STATIC", TexteVersion(), SS_LEFT, kIdVersion, {64, 46, 300, 20});
  AjouterControle(L"STATIC", L"Utilitaire de conversion de fichiers de points TQ27", SS_LEFT,
                  kIdDescription, {64, 70, 300, 40});
  // Etched, a horizontal line is the grey line over a white one.
  AjouterControle(L"STATIC", L"", SS_ETCHEDHORZ, kIdLigne, {8, 150, 366, 2});
  AjouterControle(L"STATIC",
                  L"Cette application est fournie \"en l'\u00E9tat\", sans aucune garantie, ni "
                  L"explicite, ni implicite",
                  SS_LEFT | SS_NOPREFIX, kIdAvertissement, {14, 164, 240, 60});
  AjouterControle(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, {268, 164, 100, 26});
  AjouterControle(L"BUTTON", L"&System Info...", BS_PUSHBUTTON | WS_TABSTOP, kIdSysInfo,
                  {268, 198, 100, 26});
}

frmAPropos::~frmAPropos() {
  if (policeTitre_ != nullptr) DeleteObject(policeTitre_);
}

bool frmAPropos::TrouverSysInfo(std::string& chemin) {
  if (GetKeyValue(registre_, kHkeyLocalMachine, kCleSysInfo, kValeurSysInfo, chemin)) return true;
  std::string dossier;
  if (!GetKeyValue(registre_, kHkeyLocalMachine, kCleDossierSysInfo, kValeurDossierSysInfo,
                   dossier))
    return false;
  chemin = dossier + kFichierSysInfo;
  std::error_code erreur;
  return std::filesystem::exists(CheminSysteme(chemin), erreur);
}

void frmAPropos::StartSysInfo() {
  std::string chemin;
  if (TrouverSysInfo(chemin) && lanceur_.Demarrer(chemin)) return;
  boite_.Afficher(kSysInfoIndisponible, kTitreProgramme, false);
}

LRESULT frmAPropos::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (w) SetFocus(Controle(IDOK));
      break;
    case WM_COMMAND:
      if (LOWORD(w) == kIdSysInfo) {
        StartSysInfo();
      } else if (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL) {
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
