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

namespace morvalis {

class frmAPropos final : public QDialog {
  Q_OBJECT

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
  // The tool's path from the registry's first place, else from its second if the file is there.
  bool TrouverSysInfo(std::string& chemin);

  BoiteMessage& boite_;
  Registre& registre_;
  LanceurProgramme& lanceur_;
};

}  // namespace morvalis
