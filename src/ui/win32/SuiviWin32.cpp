#include "ui/win32/SuiviWin32.h"

#include <commctrl.h>

#include <algorithm>

#include "io/Windows1252.h"
#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/win32/BoiteMessageWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

constexpr TexteAnsi kConversionInterrompue{
    "Conversion interrompue : le fichier cible n'a pas été modifié."};
constexpr char kQuestionFermeture[] =
    "Une conversion est en cours. L'interrompre et quitter ? Le fichier cible ne sera pas "
    "modifié.";

// The bar counts in thousandths of the source.
constexpr int kGraduations = 1000;

std::wstring Titre() { return Large(kTitreProgramme); }

// The program's windows that take input now, the progress window aside.
std::vector<HWND> FenetresActives(HWND exceptee) {
  std::vector<HWND> fenetres;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND fenetre, LPARAM l) -> BOOL {
        auto& liste = *reinterpret_cast<std::vector<HWND>*>(l);
        if (IsWindowVisible(fenetre) && IsWindowEnabled(fenetre)) liste.push_back(fenetre);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&fenetres));
  std::erase(fenetres, exceptee);
  return fenetres;
}

}  // namespace

SuiviWin32::SuiviWin32(HWND principale, std::chrono::milliseconds delai)
    : principale_(principale), debut_(std::chrono::steady_clock::now()), delai_(delai) {
  Creer(Titre(), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, principale, 380, 104);
  AjouterControle(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kIdTexte, {12, 12, 356, 20});
  AjouterControle(PROGRESS_CLASSW, L"", 0, kIdBarre, {12, 36, 356, 20});
  AjouterControle(L"BUTTON", L"Annuler", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, {268, 68, 100, 26});
  SendMessageW(Controle(kIdBarre), PBM_SETRANGE32, 0, kGraduations);
}

SuiviWin32::~SuiviWin32() { Retablir(); }

bool SuiviWin32::Avancer(const AvanceeConversion& avancee) {
  if (!montre_ && std::chrono::steady_clock::now() - debut_ < delai_) return true;
  SetWindowTextW(Controle(kIdTexte), (L"Conversion en cours : " +
                                      NombreAffiche(avancee.lignesLues) + L" ligne(s) lues")
                                         .c_str());
  const HWND barre = Controle(kIdBarre);
  if (avancee.tailleSource > 0) {
    const auto lus = std::min(avancee.octetsLus, avancee.tailleSource);
    SetWindowLongPtrW(barre, GWL_STYLE, GetWindowLongPtrW(barre, GWL_STYLE) & ~PBS_MARQUEE);
    SendMessageW(barre, PBM_SETPOS, static_cast<WPARAM>(lus * kGraduations / avancee.tailleSource),
                 0);
  } else {
    // A pipe or a device has no size: the bar only shows that the run goes on.
    SetWindowLongPtrW(barre, GWL_STYLE, GetWindowLongPtrW(barre, GWL_STYLE) | PBS_MARQUEE);
    SendMessageW(barre, PBM_SETMARQUEE, TRUE, 0);
  }
  if (!montre_) Apparaitre();
  TraiterMessagesEnAttente();
  return !arretDemande_;
}

void SuiviWin32::TerminerLecture() {
  Retablir();
  Cacher();
}

void SuiviWin32::Apparaitre() {
  montre_ = true;
  suspendues_ = FenetresActives(Poignee());
  // The main window keeps its frame, so that its close asks whether to stop the run; the
  // commands it receives meanwhile are not carried out.
  std::erase(suspendues_, principale_);
  for (HWND fenetre : suspendues_) EnableWindow(fenetre, FALSE);
  RECT cadre;
  RECT parent;
  GetWindowRect(Poignee(), &cadre);
  GetWindowRect(principale_, &parent);
  SetWindowPos(Poignee(), HWND_TOP,
               parent.left + ((parent.right - parent.left) - (cadre.right - cadre.left)) / 2,
               parent.top + ((parent.bottom - parent.top) - (cadre.bottom - cadre.top)) / 2, 0, 0,
               SWP_NOSIZE);
  Montrer();
  SetFocus(Controle(IDCANCEL));
}

void SuiviWin32::Retablir() {
  for (HWND fenetre : suspendues_) EnableWindow(fenetre, TRUE);
  suspendues_.clear();
}

void SuiviWin32::DemanderArret() {
  arretDemande_ = true;
  EnableWindow(Controle(IDCANCEL), FALSE);
}

void SuiviWin32::DemanderFermeture() {
  if (arretDemande_) return;
  if (PoserQuestion(montre_ ? Poignee() : principale_, Titre(), Large(kQuestionFermeture))) {
    fermetureDemandee_ = true;
    DemanderArret();
  }
}

void SuiviWin32::TraiterMessagesEnAttente() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // For the loop that waits for it, once the run has returned.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (IsDialogMessageW(Poignee(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

LRESULT SuiviWin32::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(w) == IDCANCEL) DemanderArret();
      return 0;
    case WM_CLOSE:
      DemanderArret();
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

IssueConversion ExecuterAvecSuivi(EtatGlobal& etat, HWND principale,
                                  const ServicesFenetre& services,
                                  const std::function<ResultatConversion()>& conversion,
                                  SuiviWin32*& enCours) {
  ResultatConversion resultat;
  bool fermer = false;
  {
    SuiviWin32 suivi(principale, services.delaiSuivi);
    struct Retrait {
      EtatGlobal& etat;
      SuiviWin32*& enCours;
      ~Retrait() {
        etat.Suivi = nullptr;
        enCours = nullptr;
      }
    } retrait{etat, enCours};
    etat.Suivi = &suivi;
    enCours = &suivi;
    resultat = conversion();
    fermer = suivi.FermetureDemandee();
  }
  if (!resultat.arret) {
    const bool journal =
        services.bilans.Afficher(principale, {resultat.bilan, etat.NomFichierCible,
                                              etat.NomFichierLog});
    return {journal ? FinConversion::JournalDemande : FinConversion::Terminee};
  }
  if (resultat.arret->EstFatal())
    return {FinConversion::Fatale, ArreterSurErreurFatale(etat, *resultat.arret)};
  // The question already said that the target stays as it was.
  if (fermer) return {FinConversion::FermetureDemandee};
  etat.services.boite.Afficher(kConversionInterrompue, kTitreProgramme, false);
  return {FinConversion::Interrompue};
}

}  // namespace morvalis::win32
