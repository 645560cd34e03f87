// The progress window of a long conversion started from the windows, and the run itself.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "ui/logique/BilanLot.h"
#include "ui/logique/ConversionDemandee.h"
#include "ui/logique/PlanLot.h"
#include "ui/logique/SuiviExecution.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

// The lines read and the share of the source read (a moving bar for a source without a size).
// While it shows, the program's other windows take no input, the main window's frame aside, so
// that its close asks whether to stop the run. "Annuler", Escape and its close box ask `arret`.
// Before it shows, the other windows take no keys or clicks either, but an Escape typed on any
// of them asks `arret` and a close of the main window is still asked.
class SuiviWin32 final : public Fenetre, public VueSuivi {
 public:
  SuiviWin32(HWND principale, std::function<void()> arret);
  ~SuiviWin32() override;

  void Montrer() override;
  void Actualiser(const Progression& progression) override;
  void Cacher() override;
  void TraiterEvenements() override;
  bool Confirmer(std::string_view question) override;

  static constexpr int kIdTexte = 201;
  static constexpr int kIdBarre = 202;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  void Retablir();
  void Annuler();
  // True for a message kept from its window before this one shows: an Escape, taken as
  // "Annuler", and the other keys and clicks.
  bool RetenirAvantMontre(const MSG& message);

  HWND principale_;
  std::function<void()> arret_;
  std::vector<HWND> suspendues_;
};

// How a run started from the windows ended, once its boxes have shown.
struct IssueConversion {
  IssueExecution issue;
  int statut = 0;               // for a fatal stop, the status window mode ends with
  bool journalDemande = false;  // the statistics box was closed by "Voir le journal"
};

// Runs the conversion with a progress window that appears once it has lasted the services'
// delay, then shows how it ended: a completed run has its target and log in place when its
// statistics box shows. `enCours` is the run's follow-up while it lasts.
IssueConversion ExecuterAvecSuivi(EtatGlobal& etat, HWND principale,
                                  const ServicesFenetre& services,
                                  const ConversionDemandee& demande, SuiviExecution*& enCours);

// How a batch run ended: the summary to show, unless a fatal stop or a close ended it.
struct IssueLot {
  IssueConversion issue;
  std::optional<BilanLot> bilan;
};

// The files of `plan` converted in turn with the options of `options`, under one progress
// window.
IssueLot ExecuterLotAvecSuivi(EtatGlobal& etat, HWND principale, const ServicesFenetre& services,
                              const PlanLot& plan, const ConversionDemandee& options,
                              SuiviExecution*& enCours);

}  // namespace morvalis::win32
