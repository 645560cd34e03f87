// The statistics box at the end of a run: the four statistics, where the target and the log
// are, and a way to the log.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <string>
#include <string_view>

#include "io/UtilitairesLog.h"

namespace morvalis {

struct BilanAvecFichiers {
  BilanConversion lignes;
  // System file names.
  std::string nomCible;
  std::string nomJournal;
};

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

// A statistics line for the eye: its leading number grouped as the progress dialog shows
// numbers, the rest unchanged.
QString LigneBilanAffichee(std::string_view ligne);

}  // namespace morvalis
