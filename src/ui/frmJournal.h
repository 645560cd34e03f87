// The log and plan viewer of a run: the log's header, one row per source line that had
// messages with filters and a search, and the plan of the source's points.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <string>

#include "ui/logique/JournalConversion.h"
#include "ui/ModeleJournal.h"
#include "ui/PlanPoints.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

// A run's log and the source it tells of; system file names.
struct SujetJournal {
  std::string nomJournal;
  std::string nomSource;
  GenreFormat format = GenreFormat::Ptp;
  // The run went to .ptm, whose topic filter leaves points out.
  bool filtreTq27 = false;
};

class frmJournal final : public QWidget {
  Q_OBJECT

 public:
  explicit frmJournal(QWidget* parent);

  // Reads the log and the source's points anew, filters cleared.
  void Charger(SystemeFichiers& systeme, const SujetJournal& sujet);
  // Shows and selects the row of a source line in the log tab; false when the line had no
  // message.
  bool MontrerLigne(std::int64_t numeroLigne);
  // The filters as they stand, without waiting for the search to settle.
  void AppliquerFiltres();

  QTabWidget* tabVues;
  QLabel* lblEnTete;
  QCheckBox* chkLecture;
  QCheckBox* chkEcriture;
  QLineEdit* txtRecherche;
  QLabel* lblNombre;
  QTableView* lstLignes;
  QPlainTextEdit* txtDetail;
  QLabel* lblBilan;
  PlanPoints* picPlan;
  QLabel* lblLegende;
  QLabel* lblIllisibles;
  QLabel* lblPoint;
  QPushButton* cmdVoirTout;

  const ModeleJournal& Modele() const { return modele_; }
  const PointsDuPlan& Points() const { return points_; }

 private:
  void EffacerFiltres();
  QWidget* CreerOngletJournal();
  QWidget* CreerOngletPlan();
  void MontrerEnTete(const SujetJournal& sujet, bool lu);
  void MontrerPoints(const SujetJournal& sujet, bool lu);
  void MontrerDetail();
  void PointChoisi(std::int64_t numeroLigne);

  JournalConversion journal_;
  PointsDuPlan points_;
  ModeleJournal modele_;
  QTimer attenteRecherche_;
};

// The one viewer of the main window `principale`, created on first use, shown on `sujet`.
frmJournal* OuvrirJournal(QWidget* principale, SystemeFichiers& systeme, const SujetJournal& sujet);

}  // namespace morvalis
