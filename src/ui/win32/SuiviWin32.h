// The progress window of a long conversion started from the windows, and how the run ended.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <vector>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

// Appears once the run has lasted `delai`, shows the lines read and the share of the source
// read (a moving bar for a source without a size), and disappears when the reading ends. While
// it shows, the program's other windows take no input; "Annuler", Escape or its close box stop
// the run. The messages of every window are handled meanwhile, between two steps of the run.
class SuiviWin32 final : public Fenetre, public SuiviConversion {
 public:
  SuiviWin32(HWND principale, std::chrono::milliseconds delai);
  ~SuiviWin32() override;

  bool Avancer(const AvanceeConversion& avancee) override;
  void TerminerLecture() override;

  // The main window is asked to close during the run: Oui stops the run, and the window is to
  // close once the run has returned.
  void DemanderFermeture();
  bool FermetureDemandee() const { return fermetureDemandee_; }

  static constexpr int kIdTexte = 201;
  static constexpr int kIdBarre = 202;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  void Apparaitre();
  void Retablir();
  void DemanderArret();
  void TraiterMessagesEnAttente();

  HWND principale_;
  std::chrono::steady_clock::time_point debut_;
  std::chrono::milliseconds delai_;
  std::vector<HWND> suspendues_;
  bool montre_ = false;
  bool arretDemande_ = false;
  bool fermetureDemandee_ = false;
};

// How a run started from the windows ended, once its boxes have shown.
enum class FinConversion {
  Terminee,            // the statistics box was closed by OK
  JournalDemande,      // ... by "Voir le journal"
  Interrompue,         // stopped by the user, who was told that the target was not touched
  FermetureDemandee,   // stopped by closing the main window, which is to close now
  Fatale,              // a fatal stop, shown; window mode is to end with `statut`
};
struct IssueConversion {
  FinConversion fin;
  int statut = 0;
};

// Runs `conversion` with a progress window, the state knowing of it for the time of the run
// only, then shows how it ended: a completed run has its target and log in place when its
// statistics box shows. `enCours` is told of the progress window while it exists.
IssueConversion ExecuterAvecSuivi(EtatGlobal& etat, HWND principale,
                                  const ServicesFenetre& services,
                                  const std::function<ResultatConversion()>& conversion,
                                  SuiviWin32*& enCours);

}  // namespace morvalis::win32
