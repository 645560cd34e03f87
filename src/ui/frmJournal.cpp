#include "ui/frmJournal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/TextesVisionneuse.h"

namespace morvalis {

namespace {

// The search runs once the typing pauses: on a million rows it takes a moment.
constexpr int kAttenteRecherche = 250;

QString Carre(EtatPoint etat) {
  return QStringLiteral("<span style=\"color:%1\">&#9632;</span>")
      .arg(PlanPoints::Couleur(etat).name());
}

}  // namespace

frmJournal::frmJournal(QWidget* parent)
    : QWidget(parent, Qt::Window),
      tabVues(Nommer(new QTabWidget(this), "tabVues")),
      lblEnTete(Nommer(new QLabel(this), "lblEnTete")),
      chkLecture(Nommer(new QCheckBox(QStringLiteral("&Lecture"), this), "chkLecture")),
      chkEcriture(Nommer(new QCheckBox(QStringLiteral("É&criture"), this), "chkEcriture")),
      txtRecherche(Nommer(new QLineEdit(this), "txtRecherche")),
      lblNombre(Nommer(new QLabel(this), "lblNombre")),
      lstLignes(Nommer(new QTableView(this), "lstLignes")),
      txtDetail(Nommer(new QPlainTextEdit(this), "txtDetail")),
      lblBilan(Nommer(new QLabel(this), "lblBilan")),
      picPlan(new PlanPoints(this)),
      lblLegende(Nommer(new QLabel(this), "lblLegende")),
      lblIllisibles(Nommer(new QLabel(this), "lblIllisibles")),
      lblPoint(Nommer(new QLabel(this), "lblPoint")),
      cmdVoirTout(Nommer(new QPushButton(QStringLiteral("&Vue d'ensemble"), this), "cmdVoirTout")),
      modele_(this) {
  setObjectName(QStringLiteral("frmJournal"));
  setWindowIcon(IconeProgramme());
  tabVues->addTab(CreerOngletJournal(), QStringLiteral("&Journal"));
  tabVues->addTab(CreerOngletPlan(), QStringLiteral("&Plan"));
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(tabVues);
  resize(900, 600);

  attenteRecherche_.setSingleShot(true);
  attenteRecherche_.setInterval(kAttenteRecherche);
  connect(&attenteRecherche_, &QTimer::timeout, this, &frmJournal::AppliquerFiltres);
  connect(txtRecherche, &QLineEdit::textChanged, &attenteRecherche_, qOverload<>(&QTimer::start));
  connect(txtRecherche, &QLineEdit::returnPressed, this, &frmJournal::AppliquerFiltres);
  for (QCheckBox* filtre : {chkLecture, chkEcriture})
    connect(filtre, &QCheckBox::toggled, this, &frmJournal::AppliquerFiltres);
  connect(lstLignes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &frmJournal::MontrerDetail);
  connect(picPlan, &PlanPoints::PointChoisi, this, &frmJournal::PointChoisi);
  connect(cmdVoirTout, &QPushButton::clicked, picPlan, &PlanPoints::VoirTout);
}

QWidget* frmJournal::CreerOngletJournal() {
  auto* onglet = new QWidget(this);
  lblEnTete->setTextFormat(Qt::PlainText);
  lblEnTete->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chkLecture->setChecked(true);
  chkEcriture->setChecked(true);
  txtRecherche->setPlaceholderText(QStringLiteral("Rechercher"));
  txtRecherche->setClearButtonEnabled(true);
  auto* filtres = new QHBoxLayout;
  filtres->addWidget(new QLabel(QStringLiteral("Messages :"), onglet));
  filtres->addWidget(chkLecture);
  filtres->addWidget(chkEcriture);
  filtres->addWidget(txtRecherche, 1);
  filtres->addWidget(lblNombre);

  lstLignes->setModel(&modele_);
  lstLignes->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstLignes->setSelectionMode(QAbstractItemView::SingleSelection);
  lstLignes->setWordWrap(false);
  lstLignes->verticalHeader()->hide();
  // Rows of one height, never measured one by one: a million rows scroll as ten.
  lstLignes->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lstLignes->horizontalHeader()->setStretchLastSection(true);
  lstLignes->setColumnWidth(kColonneLigne, 70);
  lstLignes->setColumnWidth(kColonneMessages, 420);

  txtDetail->setReadOnly(true);
  txtDetail->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtDetail->setLineWrapMode(QPlainTextEdit::NoWrap);
  txtDetail->setMaximumHeight(7 * txtDetail->fontMetrics().height());
  lblBilan->setTextFormat(Qt::PlainText);
  lblBilan->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* colonne = new QVBoxLayout(onglet);
  colonne->addWidget(lblEnTete);
  colonne->addLayout(filtres);
  colonne->addWidget(lstLignes, 1);
  colonne->addWidget(txtDetail);
  colonne->addWidget(lblBilan);
  return onglet;
}

QWidget* frmJournal::CreerOngletPlan() {
  auto* onglet = new QWidget(this);
  lblLegende->setTextFormat(Qt::RichText);
  auto* pied = new QHBoxLayout;
  pied->addWidget(lblLegende, 1);
  pied->addWidget(cmdVoirTout);
  auto* colonne = new QVBoxLayout(onglet);
  colonne->addWidget(picPlan, 1);
  colonne->addLayout(pied);
  colonne->addWidget(lblIllisibles);
  colonne->addWidget(lblPoint);
  return onglet;
}

void frmJournal::Charger(SystemeFichiers& systeme, const SujetJournal& sujet) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(DepuisUtf8(TitreVisionneuse(sujet.nomJournal)));
  const bool journalLu = journal_.Charger(systeme, sujet.nomJournal);
  MontrerEnTete(sujet, journalLu);
  const bool sourceLue =
      LirePointsDuPlan(systeme, sujet.nomSource, sujet.format, sujet.filtreTq27, journal_, points_);
  MontrerPoints(sujet, sourceLue);
  modele_.Montrer(&journal_);
  EffacerFiltres();
  QApplication::restoreOverrideCursor();
}

void frmJournal::MontrerEnTete(const SujetJournal& sujet, bool lu) {
  if (!lu) {
    lblEnTete->setText(DepuisUtf8(JournalIllisible(sujet.nomJournal)));
    lblBilan->clear();
    return;
  }
  lblEnTete->setText(DepuisWindows1252(EnTeteJournal(journal_)));
  lblBilan->setText(DepuisWindows1252(BilanJournal(journal_)));
}

void frmJournal::MontrerPoints(const SujetJournal& sujet, bool lu) {
  const auto nombres = NombresParEtat(points_);
  lblLegende->setText(
      QStringLiteral("%1 écrits dans la cible : %2 &nbsp; %3 avec messages : %4 &nbsp; "
                     "%5 ignorés : %6")
          .arg(Carre(EtatPoint::Ecrit), NombreAffiche(nombres[0]), Carre(EtatPoint::AvecMessages),
               NombreAffiche(nombres[1]), Carre(EtatPoint::Ignore), NombreAffiche(nombres[2])));
  lblIllisibles->setText(
      DepuisUtf8(lu ? TexteIllisibles(NombreAffiche(points_.illisibles).toStdString())
                    : SourceIllisible(sujet.nomSource)));
  lblPoint->clear();
  picPlan->Montrer(&points_);
}

// Every row shown again: both kinds ticked and no search, applied at once rather than through
// each control's own signal.
void frmJournal::EffacerFiltres() {
  {
    const QSignalBlocker bloqueLecture(chkLecture);
    const QSignalBlocker bloqueEcriture(chkEcriture);
    const QSignalBlocker bloqueRecherche(txtRecherche);
    chkLecture->setChecked(true);
    chkEcriture->setChecked(true);
    txtRecherche->clear();
  }
  AppliquerFiltres();
}

void frmJournal::AppliquerFiltres() {
  attenteRecherche_.stop();
  modele_.Filtrer(chkLecture->isChecked(), chkEcriture->isChecked(), txtRecherche->text());
  const ModeleVisionneuse& rangees = modele_.Visionneuse();
  lblNombre->setText(DepuisUtf8(TexteNombreRangees(
      NombreAffiche(static_cast<std::int64_t>(rangees.NombreRangees())).toStdString(),
      NombreAffiche(static_cast<std::int64_t>(rangees.NombreEntrees())).toStdString())));
  MontrerDetail();
}

void frmJournal::MontrerDetail() {
  const int rang = lstLignes->currentIndex().row();
  if (rang < 0 || rang >= modele_.rowCount()) {
    txtDetail->clear();
    return;
  }
  txtDetail->setPlainText(
      DepuisWindows1252(DetailRangee(modele_.Visionneuse(), static_cast<std::size_t>(rang))));
}

bool frmJournal::MontrerLigne(std::int64_t numeroLigne) {
  if (journal_.EntreeDeLigne(numeroLigne) < 0) return false;
  // A row that the filters hide comes back with them cleared.
  auto rang = modele_.Visionneuse().RangDeLigne(numeroLigne);
  if (!rang) {
    EffacerFiltres();
    rang = modele_.Visionneuse().RangDeLigne(numeroLigne);
  }
  const QModelIndex index = modele_.index(static_cast<int>(*rang), 0);
  lstLignes->setCurrentIndex(index);
  lstLignes->scrollTo(index, QAbstractItemView::PositionAtCenter);
  tabVues->setCurrentIndex(0);
  return true;
}

void frmJournal::PointChoisi(std::int64_t numeroLigne) {
  if (!MontrerLigne(numeroLigne))
    lblPoint->setText(DepuisUtf8(PointSansMessage(points_, numeroLigne)));
}

frmJournal* OuvrirJournal(QWidget* principale, SystemeFichiers& systeme,
                          const SujetJournal& sujet) {
  auto* journal = principale->findChild<frmJournal*>(QString(), Qt::FindDirectChildrenOnly);
  if (journal == nullptr) journal = new frmJournal(principale);
  journal->Charger(systeme, sujet);
  journal->show();
  journal->raise();
  journal->activateWindow();
  return journal;
}

}  // namespace morvalis
