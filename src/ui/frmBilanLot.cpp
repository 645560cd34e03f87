/*
 * Shows the result of a batch run in a window of its own: a line of counts above a table with one
 * row per file. The constructor fills the table from the rows of the report and keeps them,
 * together with the source and target formats of the plan. A click or an activation on a cell
 * passes its row number to OuvrirJournalDe, which looks up the same row and opens its log if its
 * state allows. The table and the kept rows must therefore stay in the same order.
 */
#include "ui/frmBilanLot.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/CadreDialogue.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"
#include "ui/frmBilan.h"
#include "ui/frmJournal.h"
#include "ui/logique/ContenuBilan.h"
#include "ui/logique/NomAffiche.h"

namespace morvalis {

namespace {

// A file's name alone, its whole path in the tooltip.
QTableWidgetItem* CaseFichier(const std::string& nom) {
  // The item has no owner until setItem hands it to the table, which then deletes it.
  auto* element = new QTableWidgetItem(DepuisUtf8(NomAffiche(nom)));
  element->setToolTip(DepuisNomSysteme(nom));
  return element;
}

// Empty statistics are skipped before joining, so no stray ", " appears; a file without statistics
// gives an empty cell.
QString Statistiques(const LigneBilanLot& ligne) {
  QStringList lignes;
  for (const std::string& statistique : ligne.statistiques)
    if (!statistique.empty()) lignes << LigneBilanAffichee(statistique);
  return lignes.join(QStringLiteral(", "));
}

}  // namespace

frmBilanLot::frmBilanLot(const BilanLot& bilan, const PlanLot& plan, SystemeFichiers& systeme,
                         DialogueFichier& dialogues, QWidget* principale)
    : QWidget(principale, Qt::Window),
      lblComptes(Nommer(new QLabel(this), "lblComptes")),
      grdFichiers(Nommer(new QTableWidget(this), "grdFichiers")),
      cmdOK(Nommer(new QPushButton(DepuisUtf8(kLibelleOK), this), "cmdOK")),
      lignes_(bilan.Lignes()),
      genreSource_(plan.genreSource),
      genreCible_(plan.genreCible),
      systeme_(systeme),
      dialogues_(dialogues) {
  setObjectName(QStringLiteral("frmBilanLot"));
  setWindowTitle(DepuisUtf8(kTitreBilanLot));
  setWindowIcon(IconeProgramme());
  // Closing deletes the window, so it must be created with new and no pointer to it may be used
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  QStringList comptes;
  // Each count is written before its label, and the pairs are joined with " ; ".
  for (const CompteBilanLot& compte : bilan.Comptes())
    comptes << NombreAffiche(compte.nombre) + u' ' + DepuisUtf8(compte.libelle);
  lblComptes->setText(comptes.join(QStringLiteral(" ; ")));
  lblComptes->setTextFormat(Qt::PlainText);

  grdFichiers->setColumnCount(kNombreColonnesLot);
  QStringList titres;
  for (std::string_view titre : kTitresColonnesLot) titres << DepuisUtf8(titre);
  grdFichiers->setHorizontalHeaderLabels(titres);
  grdFichiers->setRowCount(static_cast<int>(lignes_.size()));
  grdFichiers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdFichiers->setSelectionBehavior(QAbstractItemView::SelectRows);
  grdFichiers->setSelectionMode(QAbstractItemView::SingleSelection);
  grdFichiers->verticalHeader()->hide();
  // Table row n is lignes_[n]. Sorting the table would break this link and open the wrong log.
  for (int rangee = 0; rangee < grdFichiers->rowCount(); ++rangee) {
    const LigneBilanLot& ligne = lignes_[static_cast<std::size_t>(rangee)];
    grdFichiers->setItem(rangee, kColonneSourceLot, CaseFichier(ligne.fichier.source));
    grdFichiers->setItem(rangee, kColonneEtatLot,
                         new QTableWidgetItem(DepuisUtf8(LibelleEtat(ligne.etat))));
    grdFichiers->setItem(rangee, kColonneStatistiquesLot,
                         new QTableWidgetItem(Statistiques(ligne)));
    grdFichiers->setItem(rangee, kColonneCibleLot, CaseFichier(ligne.fichier.cible));
    grdFichiers->setItem(rangee, kColonneJournalLot, CaseFichier(ligne.fichier.journal));
  }
  // Widths are taken from the contents, so this has to follow the filling of the rows.
  grdFichiers->resizeColumnsToContents();
  connect(grdFichiers, &QTableWidget::cellClicked, this,
          [this](int rangee, int) { OuvrirJournalDe(rangee); });
  connect(grdFichiers, &QTableWidget::cellActivated, this,
          [this](int rangee, int) { OuvrirJournalDe(rangee); });

  ElargirBouton(*cmdOK);
  connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
  // A plain window has no default button: Escape closes it, Enter on a row opens its log.
  auto* fermer = new QAction(this);
  // A plain QWidget does not close on Escape as a QDialog does, so a shortcut action stands in for
  // it.
  fermer->setShortcut(Qt::Key_Escape);
  connect(fermer, &QAction::triggered, this, &QWidget::close);
  addAction(fermer);
  auto* boutons = new QDialogButtonBox(this);
  boutons->addButton(cmdOK, QDialogButtonBox::AcceptRole);
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(lblComptes);
  // The stretch factor gives the table the spare height when the window grows.
  colonne->addWidget(grdFichiers, 1);
  colonne->addWidget(boutons);
  // Comes last because the minimum size hint is computed from the layout and the widgets in it.
  PlacerALaMontre(*this, minimumSizeHint());
}

void frmBilanLot::OuvrirJournalDe(int rangee) {
  // Checked before the cast to an unsigned index, where a negative row would become a huge number.
  if (rangee < 0 || rangee >= static_cast<int>(lignes_.size())) return;
  const LigneBilanLot& ligne = lignes_[static_cast<std::size_t>(rangee)];
  // A click on a row whose state has no log to open does nothing, without a message.
  if (!JournalOuvrable(ligne.etat)) return;
  // The main window is passed as parent, not this one, which is deleted when it closes. The last
  // value is true only when the target format is Ptm.
  OuvrirJournal(parentWidget(), systeme_, dialogues_,
                {ligne.fichier.journal, ligne.fichier.source, genreSource_,
                 genreCible_ == GenreFormat::Ptm});
}

}  // namespace morvalis
