// The summary of several files converted in turn: how many ended each way, then a row per file
// with its state, its statistics, its target and its log. A click on a row opens the viewer on
// that file's log; the summary stays.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "io/SystemeFichiers.h"
#include "ui/ServicesFenetre.h"
#include "ui/logique/BilanLot.h"

namespace morvalis {

class frmBilanLot final : public QWidget {
  Q_OBJECT

 public:
  // Deleted when closed. `principale` is the main window, which the viewers belong to.
  frmBilanLot(const BilanLot& bilan, const PlanLot& plan, SystemeFichiers& systeme,
              DialogueFichier& dialogues, QWidget* principale);

  QLabel* lblComptes;
  QTableWidget* grdFichiers;
  QPushButton* cmdOK;

 private:
  void OuvrirJournalDe(int rangee);

  std::vector<LigneBilanLot> lignes_;
  GenreFormat genreSource_;
  GenreFormat genreCible_;
  SystemeFichiers& systeme_;
  DialogueFichier& dialogues_;
};

}  // namespace morvalis
