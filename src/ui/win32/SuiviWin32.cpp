/*
 * Runs one conversion, or a batch of them, on the thread of the windows and keeps those windows
 * responsive meanwhile. SousSuivi ties a progress window to a SuiviExecution for the length of one
 * call; the two public functions hand it the work, then act on the way the run ended. During the
 * run, TraiterEvenements empties the thread's message queue, which is how Annuler, Escape and the
 * close box reach the stop callback. Windows disabled by Montrer stay listed in suspendues_ until
 * Cacher or the destructor enables them again.
 */
#include "ui/win32/SuiviWin32.h"

#include <commctrl.h>

#include <algorithm>

#include "io/Windows1252.h"
#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/logique/ExecutionLot.h"
#include "ui/logique/LettresAcces.h"
#include "ui/win32/BoiteMessageWin32.h"
#include "ui/win32/SaisieAvantSuivi.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

// The program's windows that take input now, `exceptees` aside.
std::vector<HWND> FenetresActives(std::initializer_list<HWND> exceptees) {
  // Must be called on the thread that owns the windows, as only the calling thread's top-level
  // windows are visited. The lambda can capture nothing, being passed as a plain callback, so the
  // vector travels through the LPARAM.
  std::vector<HWND> fenetres;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND fenetre, LPARAM l) -> BOOL {
        // A window that is already disabled, such as one under a modal box, is left out: Retablir
        // would otherwise enable a window that something else had disabled.
        if (IsWindowVisible(fenetre) && IsWindowEnabled(fenetre))
          reinterpret_cast<std::vector<HWND>*>(l)->push_back(fenetre);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&fenetres));
  for (HWND exceptee : exceptees) std::erase(fenetres, exceptee);
  return fenetres;
}

// Both rectangles are in screen coordinates. Over a parent going from 100 to 900, a window 400
// wide lands at 100 + (800 - 400) / 2 = 300. SWP_NOSIZE makes the two zero sizes ignored.
void Centrer(HWND fenetre, HWND sur) {
  RECT cadre;
  RECT parent;
  GetWindowRect(fenetre, &cadre);
  GetWindowRect(sur, &parent);
  SetWindowPos(fenetre, HWND_TOP,
               parent.left + ((parent.right - parent.left) - (cadre.right - cadre.left)) / 2,
               parent.top + ((parent.bottom - parent.top) - (cadre.bottom - cadre.top)) / 2, 0, 0,
               SWP_NOSIZE);
}

}  // namespace

SuiviWin32::SuiviWin32(HWND principale, std::function<void()> arret)
    : principale_(principale), arret_(std::move(arret)) {
  Creer(Large(kTitreProgramme), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        principale, 380, 104);
  AjouterControle(L"STATIC", L"", SS_LEFT | SS_NOPREFIX, kIdTexte, {12, 12, 356, 20});
  AjouterControle(PROGRESS_CLASSW, L"", 0, kIdBarre, {12, 36, 356, 20});
  const std::string_view boutons[] = {kLibelleAnnuler};
  // With IDCANCEL as its identifier, the button and the Escape key, which IsDialogMessageW
  // translates, arrive in Traiter as the same WM_COMMAND.
  AjouterControle(L"BUTTON", Large(AvecLettresAcces(boutons).front()), BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
                  {268, 68, 100, 26});
  // With this range, Actualiser can send the thousandths to the bar as they are.
  SendMessageW(Controle(kIdBarre), PBM_SETRANGE32, 0, kMilliemes);
}

// Covers a run left by an exception while the window shows: the other windows take input again.
// After Cacher the list is empty and this does nothing.
SuiviWin32::~SuiviWin32() { Retablir(); }

void SuiviWin32::Montrer() {
  suspendues_ = FenetresActives({Poignee(), principale_});
  for (HWND fenetre : suspendues_) EnableWindow(fenetre, FALSE);
  Centrer(Poignee(), principale_);
  Fenetre::Montrer();
  SetFocus(Controle(IDCANCEL));
}

// A progress without thousandths turns the bar into a moving one; a later value turns it back into
// a measured one.
void SuiviWin32::Actualiser(const Progression& progression) {
  SetWindowTextW(Controle(kIdTexte),
                 Large(TexteProgression(NombreAffiche(progression.lignesLues))).c_str());
  const HWND barre = Controle(kIdBarre);
  const LONG_PTR style = GetWindowLongPtrW(barre, GWL_STYLE);
  const bool defilement = !progression.milliemes;
  // The style is touched only when the mode changes, so a moving bar is not restarted at each
  // update. With PBS_MARQUEE set and 250 thousandths received, the style is removed once and the
  // position becomes 250; the next values only move the position.
  if (defilement != ((style & PBS_MARQUEE) != 0)) {
    SetWindowLongPtrW(barre, GWL_STYLE, defilement ? style | PBS_MARQUEE : style & ~PBS_MARQUEE);
    SendMessageW(barre, PBM_SETMARQUEE, defilement, 0);
  }
  if (progression.milliemes)
    SendMessageW(barre, PBM_SETPOS, static_cast<WPARAM>(*progression.milliemes), 0);
}

void SuiviWin32::Cacher() {
  // The others are enabled before this window hides, because Windows cannot activate a disabled
  // window and could otherwise bring another program to the front.
  Retablir();
  Fenetre::Cacher();
}

void SuiviWin32::Retablir() {
  for (HWND fenetre : suspendues_) EnableWindow(fenetre, TRUE);
  // Emptying the list makes a second call harmless, as when the destructor follows Cacher.
  suspendues_.clear();
}

// Before the window shows, the other windows are not yet disabled: their input is dropped, as
// they take none during a run, and an Escape typed on any of them is "Annuler" all the same.
bool SuiviWin32::RetenirAvantMontre(const MSG& message) {
  if (Visible()) return false;
  const SortMessage sort = SortAvantSuivi(message);
  if (sort == SortMessage::Annulation) Annuler();
  return sort != SortMessage::Transmis;
}

void SuiviWin32::Annuler() {
  // The grey button shows that the request was taken and stops further clicks. The close box still
  // calls arret_, which can therefore run more than once.
  EnableWindow(Controle(IDCANCEL), FALSE);
  arret_();
}

// Returns as soon as the queue is empty, so the run can go on; the null window takes the messages
// of all the thread's windows.
void SuiviWin32::TraiterEvenements() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // PeekMessageW reports WM_QUIT like an ordinary message, so it has to be recognised here.
    // Posting it again keeps its exit code.
    if (message.message == WM_QUIT) {
      // For the loop that waits for it, once the run has returned.
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    // The retention comes first, so that a dropped key is not seen by the dialog handling either.
    // A message that IsDialogMessageW has processed must not be dispatched again.
    if (RetenirAvantMontre(message) || IsDialogMessageW(Poignee(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool SuiviWin32::Confirmer(std::string_view question) {
  return PoserQuestion(Visible() ? Poignee() : principale_, Large(kTitreProgramme), Large(question));
}

LRESULT SuiviWin32::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(w) == IDCANCEL) Annuler();
      return 0;
    case WM_CLOSE:
      // The base class is not called: the window remains while the run winds down, since arret_
      // only asks for the stop.
      arret_();
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

namespace {

// Runs `executer` under one progress window; true when a close of the main window was asked
// meanwhile.
bool SousSuivi(HWND principale, const ServicesFenetre& services, SuiviExecution*& enCours,
               const std::function<void(SuiviExecution&)>& executer) {
  // The window needs the stop callback before the SuiviExecution exists, and the latter needs the
  // window. The callback therefore captures this pointer by reference, and it is set before
  // `executer` can handle events.
  SuiviExecution* execution = nullptr;
  SuiviWin32 vue(principale, [&execution] { execution->DemanderArret(); });
  SuiviExecution suivi(vue, services.delaiSuivi);
  execution = &suivi;
  // Declared after `suivi`, so destroyed before it: the caller's pointer is null again before the
  // object dies, on an exception too.
  struct Retrait {
    SuiviExecution*& enCours;
    ~Retrait() { enCours = nullptr; }
  } retrait{enCours};
  enCours = &suivi;
  executer(suivi);
  return suivi.FermetureDemandee();
}

}  // namespace

IssueConversion ExecuterAvecSuivi(EtatGlobal& etat, HWND principale,
                                  const ServicesFenetre& services,
                                  const ConversionDemandee& demande, SuiviExecution*& enCours) {
  // Filled from inside the lambda, as SousSuivi returns only the close request. When the switch
  // below runs, the progress window is gone, the other windows are enabled and `enCours` is null.
  ResultatConversion resultat;
  const bool fermer = SousSuivi(principale, services, enCours, [&](SuiviExecution& suivi) {
    resultat = ExecuterSousSuivi(etat, suivi, demande);
  });
  IssueConversion issue{IssueDe(resultat, fermer)};
  switch (issue.issue) {
    case IssueExecution::Bilan:
      issue.journalDemande = services.bilans.Afficher(
          principale, {resultat.bilan, etat.NomFichierCible, etat.NomFichierLog});
      break;
    case IssueExecution::ErreurFatale:
      // Relies on ErreurFatale being given only to a result whose `arret` is set.
      issue.statut = ArreterSurErreurFatale(etat, *resultat.arret);
      break;
    case IssueExecution::FermerFenetre:
      // The question already said that the target stays as it was.
      break;
    case IssueExecution::Interrompue:
      etat.services.boite.Afficher(kConversionInterrompue, kTitreProgramme, false);
      break;
  }
  return issue;
}

IssueLot ExecuterLotAvecSuivi(EtatGlobal& etat, HWND principale, const ServicesFenetre& services,
                              const PlanLot& plan, const ConversionDemandee& options,
                              SuiviExecution*& enCours) {
  // Optional only because the value is made inside the lambda; SousSuivi calls it once before
  // returning, so it is set from there on. The last conversion, `dernier`, decides the issue of
  // the whole batch.
  std::optional<ExecutionLot> execution;
  const bool fermer = SousSuivi(principale, services, enCours, [&](SuiviExecution& suivi) {
    execution.emplace(ExecuterLot(etat, suivi, plan, options));
  });
  IssueLot lot{{IssueDe(execution->dernier, fermer)}, std::nullopt};
  switch (lot.issue.issue) {
    case IssueExecution::Bilan:
    case IssueExecution::Interrompue:
      // The summary says which files are done and which were stopped.
      lot.bilan.emplace(std::move(execution->bilan));
      break;
    case IssueExecution::ErreurFatale:
      lot.issue.statut = ArreterSurErreurFatale(etat, *execution->dernier.arret);
      break;
    // The summary stays empty, so the caller has none to show.
    case IssueExecution::FermerFenetre:
      break;
  }
  return lot;
}

}  // namespace morvalis::win32
