// The progress dialog of a long conversion started from the windows, and what the windows show
// once the run has returned.
#pragma once

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/PlanLot.h"
#include "ui/logique/SuiviExecution.h"

namespace morvalis {

// Appears once the run has lasted `delai`, shows the lines read and the share of the source
// read, and disappears when the reading ends. While it shows, the other windows take no input:
// its "Annuler" button stops the run, and closing the window of `parent` asks whether to stop it
// and quit.
class SuiviFenetre final : public SuiviConversion, private VueSuivi {
 public:
  SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai);
  ~SuiviFenetre() override;
  bool Avancer(const AvanceeConversion& avancee) override { return logique_.Avancer(avancee); }
  void TerminerLecture() override { logique_.TerminerLecture(); }

  // The run was stopped by closing the window of `parent`, which is to close once the run has
  // returned.
  bool FermetureDemandee() const { return logique_.FermetureDemandee(); }

 private:
  void Montrer() override;
  void Actualiser(const Progression& progression) override;
  void Cacher() override;
  void TraiterEvenements() override;
  bool Confirmer(std::string_view question) override;
  void Retablir();
  void DemanderArret();
  void FermetureVue(QObject* fenetre);

  QPointer<QWidget> principale_;
  QWidget fenetre_;
  QLabel* texte_;
  QProgressBar* barre_;
  QPushButton* btnAnnuler_;
  std::unique_ptr<QObject> garde_;
  // Until the dialog shows.
  std::unique_ptr<QObject> avantMontre_;
  // The windows that take no input while the dialog shows.
  std::vector<QPointer<QWidget>> suspendues_;
  SuiviExecution logique_;
};

// Runs `conversion` with a progress dialog over `parent`, the state knowing of it for the time of
// the run only, then shows how it ended. A completed run has its target and log in place when
// its statistics box shows; the log viewer opens on them when the box asks for it. A run stopped
// by the user says that the target was not touched, or, stopped by closing the main window,
// closes it now. After a fatal error window mode ends with the error's exit status.
void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       const ConversionDemandee& demande,
                       const std::function<ResultatConversion()>& conversion);
// Several files converted in turn under one progress dialog (ExecuterLot), then their summary,
// returned, unless a fatal stop or a close of the main window ended the batch, as for one file.
class frmBilanLot;
frmBilanLot* ExecuterLotAvecSuivi(EtatGlobal& etat, QWidget* parent,
                                  const ServicesFenetre& services, const PlanLot& plan,
                                  const ConversionDemandee& options);
// The same for the conversion module of `demande`.
void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       const ConversionDemandee& demande);

}  // namespace morvalis
