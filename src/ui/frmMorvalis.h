// The main window: a File menu to choose a source and save it under another format, and the
// About box. The kind of the source and the filter chosen on saving select the conversion.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <string>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/FenetrePrincipale.h"

namespace morvalis {

class frmAPropos;
class frmConvertirPtDCEnPtVal;
class frmConvertirPtValEnPtPrecFiab;

class frmMorvalis final : public QMainWindow {
  Q_OBJECT

 public:
  frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent = nullptr);
  // The option dialogs go first: their logic is this window's.
  ~frmMorvalis() override;

  QMenu* mnuFichier;
  QAction* mnuOuvrir;
  QAction* mnuOuvrirJournal;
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
  // Which source is open, and of which kind.
  QLabel* lblSource;

  // Files given to the window as a drop gives them (the command line's too): one point file is
  // opened as Ouvrir would, its kind told by its extension; anything else is refused with a box
  // that says why. An empty name stands for something that is not a local file.
  void Deposer(const std::vector<std::string>& noms);

  // The two file dialogs; their filters are set before each showing.
  DemandeFichier objOuvrirFichier;
  DemandeFichier objEnregistrerFichierSous;

 public:
  // Runs the conversion Save as and its option dialog asked for: the batch Save as planned for
  // several sources, else the one source.
  void Executer(const ConversionDemandee& demande);

 signals:
  // Quitter, or the close box: the program is to end.
  void FinDemandee();

 protected:
  void closeEvent(QCloseEvent* evenement) override;
  // What is dropped on the window goes to Deposer.
  void dragEnterEvent(QDragEnterEvent* evenement) override;
  void dropEvent(QDropEvent* evenement) override;

 private:
  void mnuOuvrir_Click();
  void mnuOuvrirJournal_Click();
  void mnuFermer_Click();
  void mnuEnregistrerSous_Click();
  void mnuQuitter_Click();
  void mnuAPropos_Click();

  // The menus, the source shown and the option dialogs as the logic stands.
  void Actualiser();
  void DeposerFichiers(const QList<QUrl>& fichiers);
  // A box that says why nothing was opened (UTF-8).
  void Refuser(const std::string& refus);
  void MontrerOptions(GenreFormat source);
  // Every window disappears and the end of the program is asked for.
  void Terminer();

  EtatGlobal& etat_;
  ServicesFenetre services_;
  FenetrePrincipale logique_;
  QPointer<frmConvertirPtValEnPtPrecFiab> optionsPtv_;
  QPointer<frmConvertirPtDCEnPtVal> optionsPts_;
  QPointer<frmAPropos> aPropos_;
};

}  // namespace morvalis
