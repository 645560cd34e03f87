// The About box: the program's title, version, description and disclaimer, and the start of the
// system information tool where the registry knows one.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "state/DeclarationsGlobales.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/APropos.h"

namespace morvalis {

class frmAPropos final : public QDialog {
  Q_OBJECT

 private:
  // Set first: the labels are made from them.
  TextesAPropos textes_;

 public:
  frmAPropos(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent);

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDescription;
  QFrame* Line1;
  QLabel* lblDisclaimer;
  QPushButton* cmdOK;
  QPushButton* cmdSysInfo;

  // Starts the tool that the registry names, or says that there is none.
  void StartSysInfo();

 private:
  BoiteMessage& boite_;
  Registre& registre_;
  LanceurProgramme& lanceur_;
  ExistenceSysteme existence_;
};

}  // namespace morvalis
