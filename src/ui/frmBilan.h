// The statistics box at the end of a run: the four statistics, where the target and the log
// are, and a way to the log.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <string_view>

#include "ui/ServicesFenetre.h"

namespace morvalis {

class frmBilan final : public QDialog {
  Q_OBJECT

 public:
  frmBilan(const BilanAvecFichiers& bilan, QWidget* parent);

  QLabel* lblBilan;
  QLabel* lblCible;
  QLabel* lblJournal;
  QPushButton* cmdOK;
  QPushButton* cmdVoirJournal;

  // The box was closed by "Voir le journal".
  bool JournalDemande() const { return journalDemande_; }

 private:
  bool journalDemande_ = false;
};

// Shows the box, modal over `parent`; true when the user asked to see the log.
bool AfficherBilan(QWidget* parent, const BilanAvecFichiers& bilan);

class BoiteBilanQt final : public BoiteBilan {
 public:
  bool Afficher(QWidget* parent, const BilanAvecFichiers& bilan) override {
    return AfficherBilan(parent, bilan);
  }
};

// A statistics line for the eye: its leading number grouped as the progress dialog shows
// numbers, the rest unchanged.
QString LigneBilanAffichee(std::string_view ligne);

}  // namespace morvalis
