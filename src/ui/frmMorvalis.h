// The main window: a File menu to choose a source and save it under another format, and the
// About box. The kind of the source and the filter chosen on saving select the conversion.
#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>

#include "state/DeclarationsGlobales.h"
#include "ui/ServicesFenetre.h"

namespace morvalis {

class frmAPropos;
class frmConvertirPtDCEnPtVal;
class frmConvertirPtValEnPtPrecFiab;

class frmMorvalis final : public QMainWindow {
  Q_OBJECT

 public:
  frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent = nullptr);

  QMenu* mnuFichier;
  QAction* mnuOuvrir;
  QAction* mnuFermer;
  QAction* barre1;
  QAction* mnuEnregistrerSous;
  QAction* barre2;
  QAction* mnuMettreEnPage;
  QAction* mnuImprimer;
  QAction* barre3;
  QAction* mnuQuitter;
  QMenu* Aide;
  QAction* mnuAPropos;

  // The two file dialogs; their filters are set before each showing.
  DemandeFichier objOuvrirFichier;
  DemandeFichier objEnregistrerFichierSous;

 signals:
  // Quitter, or the close box: the program is to end.
  void FinDemandee();

 protected:
  void closeEvent(QCloseEvent* evenement) override;

 private:
  void mnuOuvrir_Click();
  void mnuFermer_Click();
  void mnuEnregistrerSous_Click();
  void mnuQuitter_Click();
  void mnuAPropos_Click();

  void ActiverMenus(bool actif);
  void ConvertirPtp(int indexFiltre);
  // Every window disappears and the end of the program is asked for.
  void Terminer();

  EtatGlobal& etat_;
  ServicesFenetre services_;
  // The folder of the last file chosen in either dialog: where Open starts.
  QString dernierDossier_;
  QPointer<frmConvertirPtValEnPtPrecFiab> optionsPtv_;
  QPointer<frmConvertirPtDCEnPtVal> optionsPts_;
  QPointer<frmAPropos> aPropos_;
};

}  // namespace morvalis
