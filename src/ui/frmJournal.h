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
#include <cstdint>
#include <optional>
#include <string>

#include "ui/logique/JournalConversion.h"
#include "ui/ModeleJournal.h"
#include "ui/PlanPoints.h"
#include "state/Services.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/PointsDuPlan.h"
#include "ui/logique/SujetJournal.h"

namespace morvalis {

class frmJournal final : public QWidget {
  Q_OBJECT

 public:
  // `dialogues` gives the save dialog of the refused lines.
  frmJournal(QWidget* parent, DialogueFichier& dialogues);

  // Reads the log and the source's points anew, filters cleared.
  void Charger(SystemeFichiers& systeme, const SujetJournal& sujet);
  // Any log read again ("Ouvrir un journal..."): its plan from the source it names, when that
  // is still there. The refusal to show when it is no conversion's log (UTF-8).
  std::optional<std::string> Rouvrir(SystemeFichiers& systeme, const std::string& nomJournal);
  // "Enregistrer les lignes refusées...": the source lines of the rows shown, to a new file of
  // the source's kind, then a box that says where.
  void EnregistrerLignesRefusees();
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
  QPushButton* cmdLignesRefusees;

  const ModeleJournal& Modele() const { return modele_; }
  const PointsDuPlan& Points() const { return points_; }

 private:
  void AjouterRaccourcis();
  void EffacerFiltres();
  QWidget* CreerOngletJournal();
  QWidget* CreerOngletPlan();
  void Afficher(SystemeFichiers& systeme, const SujetJournal& sujet, bool journalLu,
                const std::string& sansPlan);
  void MontrerEnTete(const SujetJournal& sujet, bool lu);
  void MontrerPoints(const std::string& sansPlan, bool lu);
  void MontrerDetail();
  void PointChoisi(std::int64_t numeroLigne);

  DialogueFichier& dialogues_;
  SystemeFichiers* systeme_ = nullptr;
  SujetJournal sujet_;
  JournalConversion journal_;
  PointsDuPlan points_;
  ModeleJournal modele_;
  QTimer attenteRecherche_;
};

// The one viewer of the main window `principale`, created on first use, shown on `sujet`.
frmJournal* OuvrirJournal(QWidget* principale, SystemeFichiers& systeme,
                          DialogueFichier& dialogues, const SujetJournal& sujet);
// The same viewer on any log, or the box that says why it is not shown.
void RouvrirJournal(QWidget* principale, SystemeFichiers& systeme, DialogueFichier& dialogues,
                    BoiteMessage& boite, const std::string& nomJournal);

}  // namespace morvalis
