/*
 * Shows a conversion's log and the plan of its source's points in the two tabs of one window.
 * Charger and Rouvrir fill journal_, then hand over to Afficher, which reads the points, gives the
 * plan and the row model their data and clears the filters. From then on the filters decide which
 * rows are listed, the current row decides the detail text, and a click on the plan goes through
 * PointChoisi to the matching row. The free functions at the end reuse one viewer per main window
 * and refill it for each log.
 */
#include "ui/frmJournal.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QAction>
#include <QHeaderView>
#include <QMessageBox>
#include <QVBoxLayout>

#include "io/Windows1252.h"
#include "shell/Version.h"
#include "ui/CadreDialogue.h"
#include "ui/DialoguesQt.h"
#include "ui/IconeProgramme.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/ChoixPoint.h"
#include "ui/logique/JournalRouvert.h"
#include "ui/logique/LignesACorriger.h"
#include "ui/logique/TextesVisionneuse.h"

namespace morvalis {

namespace {

// The search runs once the typing pauses: on a million rows it takes a moment.
constexpr int kAttenteRecherche = 250;
// As small as a window can usefully be.
constexpr int kLargeurMinimale = 320;
constexpr int kHauteurMinimale = 240;

// A square in the colour PlanPoints gives this state, as rich text, so the legend cannot drift
// from that colour table.
QString Carre(EtatPoint etat) {
  return QStringLiteral("<span style=\"color:%1\">&#9632;</span>")
      .arg(PlanPoints::Couleur(etat).name());
}

}  // namespace

// The widgets start as children of the window, which makes Qt delete them with it; the tab layouts
// then move them under their own page.
frmJournal::frmJournal(QWidget* parent, DialogueFichier& dialogues)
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
      cmdLignesRefusees(Nommer(new QPushButton(DepuisUtf8(kLibelleLignesRefusees), this),
                               "cmdLignesRefusees")),
      dialogues_(dialogues),
      modele_(this) {
  setObjectName(QStringLiteral("frmJournal"));
  setWindowIcon(IconeProgramme());
  // The order counts: Ctrl+F and MontrerLigne reach the log tab by its index, 0.
  tabVues->addTab(CreerOngletJournal(), QStringLiteral("&Journal"));
  tabVues->addTab(CreerOngletPlan(), QStringLiteral("&Plan"));
  auto* colonne = new QVBoxLayout(this);
  colonne->addWidget(tabVues);
  resize(900, 600);
  // Long paths are cut, never widen the window: the whole text is in their tooltip and can be
  // selected.
  setMinimumSize(kLargeurMinimale, kHauteurMinimale);
  PlacerALaMontre(*this, minimumSize());
  for (QLabel* libelle : {lblEnTete, lblBilan, lblIllisibles, lblPoint})
    libelle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  AjouterRaccourcis();

  // Every change of the text starts the timer afresh, so only a pause triggers the search: keys at
  // 0, 100 and 200 ms filter once, at 450 ms.
  attenteRecherche_.setSingleShot(true);
  attenteRecherche_.setInterval(kAttenteRecherche);
  connect(&attenteRecherche_, &QTimer::timeout, this, &frmJournal::AppliquerFiltres);
  connect(txtRecherche, &QLineEdit::textChanged, &attenteRecherche_, qOverload<>(&QTimer::start));
  connect(txtRecherche, &QLineEdit::returnPressed, this, &frmJournal::AppliquerFiltres);
  for (QCheckBox* filtre : {chkLecture, chkEcriture})
    connect(filtre, &QCheckBox::toggled, this, &frmJournal::AppliquerFiltres);
  // The view has a selection model only once CreerOngletJournal has set the row model, so this
  // must come after it. Setting another model later would create a new selection model and lose
  // this connection.
  connect(lstLignes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &frmJournal::MontrerDetail);
  connect(picPlan, &PlanPoints::PointChoisi, this, &frmJournal::PointChoisi);
  connect(cmdVoirTout, &QPushButton::clicked, picPlan, &PlanPoints::VoirTout);
  connect(cmdLignesRefusees, &QPushButton::clicked, this, &frmJournal::EnregistrerLignesRefusees);
}

// Ctrl+F goes to the search; Escape and Ctrl+W close the viewer, Ctrl+Q quits as the main
// window's Quitter does.
void frmJournal::AjouterRaccourcis() {
  const auto raccourci = [this](QKeySequence touches, auto faire) {
    auto* action = new QAction(this);
    action->setShortcut(touches);
    // The keys work wherever the focus is inside this window, and not in the program's other
    // windows.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, faire);
    addAction(action);
  };
  raccourci(QKeySequence::Find, [this] {
    tabVues->setCurrentIndex(0);
    txtRecherche->setFocus(Qt::ShortcutFocusReason);
    txtRecherche->selectAll();
  });
  raccourci(QKeySequence(Qt::Key_Escape), [this] { close(); });
  raccourci(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });
  // The action is found by its object name: if mnuQuitter were renamed, Ctrl+Q would silently do
  // nothing, as it does when the viewer has no parent.
  raccourci(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] {
    if (parentWidget() == nullptr) return;
    if (auto* quitter = parentWidget()->findChild<QAction*>(QStringLiteral("mnuQuitter")))
      quitter->trigger();
  });
}

QWidget* frmJournal::CreerOngletJournal() {
  auto* onglet = new QWidget(this);
  // Paths and log text are shown as they are; left to guess, the label could take a "<" in them
  // for markup.
  lblEnTete->setTextFormat(Qt::PlainText);
  lblEnTete->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Ticked before the constructor connects the boxes, so no filtering runs while the window is
  // still being built.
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
  // At most about seven lines of text. The height is measured with the fixed font, so the font has
  // to be set first.
  txtDetail->setMaximumHeight(7 * txtDetail->fontMetrics().height());
  lblBilan->setTextFormat(Qt::PlainText);
  lblBilan->setTextInteractionFlags(Qt::TextSelectableByMouse);

  auto* colonne = new QVBoxLayout(onglet);
  colonne->addWidget(lblEnTete);
  colonne->addLayout(filtres);
  colonne->addWidget(lstLignes, 1);
  colonne->addWidget(txtDetail);
  auto* pied = new QHBoxLayout;
  pied->addWidget(lblBilan, 1);
  pied->addWidget(cmdLignesRefusees, 0, Qt::AlignBottom);
  colonne->addLayout(pied);
  return onglet;
}

QWidget* frmJournal::CreerOngletPlan() {
  auto* onglet = new QWidget(this);
  // Rich text, because MontrerPoints builds the legend from coloured spans.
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

// An unreadable log does not stop the loading: the header says so, and the points are still read
// from the source.
void frmJournal::Charger(SystemeFichiers& systeme, const SujetJournal& sujet) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool journalLu = journal_.Charger(systeme, sujet.nomJournal);
  Afficher(systeme, sujet, journalLu, SourceIllisible(sujet.nomSource));
  QApplication::restoreOverrideCursor();
}

std::optional<std::string> frmJournal::Rouvrir(SystemeFichiers& systeme,
                                               const std::string& nomJournal) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto rouvert = morvalis::RouvrirJournal(systeme, nomJournal, journal_);
  // Restored before the result is looked at, so that a refusal and a success both return with the
  // normal cursor.
  QApplication::restoreOverrideCursor();
  if (const auto* refus = std::get_if<RefusJournal>(&rouvert)) return MessageRefusJournal(*refus);
  const PlanRouvert plan = PlanDuJournal(nomJournal, std::get<JournalRouvert>(rouvert));
  Afficher(systeme, plan.sujet, true, plan.sansPlan);
  return std::nullopt;
}

// `sansPlan` is what the plan says when the source cannot be read.
void frmJournal::Afficher(SystemeFichiers& systeme, const SujetJournal& sujet, bool journalLu,
                          const std::string& sansPlan) {
  // Kept for a later save of the refused lines, so the caller's object must outlive the viewer's
  // use of it.
  systeme_ = &systeme;
  sujet_ = sujet;
  setWindowTitle(DepuisUtf8(TitreVisionneuse(sujet.nomJournal)));
  MontrerEnTete(sujet, journalLu);
  // points_ has to be filled before MontrerPoints, which hands it to the plan and reads its number
  // of unreadable lines.
  const bool sourceLue = LirePointsDuSujet(systeme, sujet, journal_, points_);
  MontrerPoints(sansPlan, sourceLue);
  modele_.Montrer(&journal_);
  // Comes after the model has received the new log, since it recomputes the rows, their count and
  // the detail from it.
  EffacerFiltres();
  // The refused lines are copied from the source, so without a readable source there is nothing to
  // save.
  cmdLignesRefusees->setEnabled(sourceLue);
}

// Saves the lines of the rows as last filtered, not of the whole log: with a search that leaves 1
// row out of 3, one line is asked for. Nothing is written when the dialog is cancelled.
void frmJournal::EnregistrerLignesRefusees() {
  // Null until a first log has been shown, while the button is already there to be clicked.
  if (systeme_ == nullptr) return;
  const DemandeFichier demande = DemandeQt(DemandeLignesACorriger(sujet_.nomSource, sujet_.format));
  const auto choix = dialogues_.Afficher(this, demande);
  if (!choix) return;
  const std::string cible = NomSysteme(choix->nom);
  const ResultatLignesACorriger resultat =
      EnregistrerLignesACorriger(*systeme_, sujet_.nomSource, sujet_.nomJournal, cible,
                                 LignesDesRangees(modele_.Visionneuse()));
  QMessageBox boite(resultat.issue == ResultatLignesACorriger::Issue::Ecrites
                        ? QMessageBox::Information
                        : QMessageBox::Warning,
                    windowTitle(),
                    DepuisUtf8(MessageLignesACorriger(resultat, sujet_.nomSource, cible)),
                    QMessageBox::Ok, this);
  PreparerBoite(boite);
  boite.exec();
}

void frmJournal::MontrerEnTete(const SujetJournal& sujet, bool lu) {
  if (!lu) {
    lblEnTete->setText(DepuisUtf8(JournalIllisible(sujet.nomJournal)));
    lblBilan->clear();
    return;
  }
  // The log's own text is Windows-1252, unlike the message above, which the program writes in
  // UTF-8; swapping the decoders would garble the accents.
  lblEnTete->setText(DepuisWindows1252(EnTeteJournal(journal_)));
  lblBilan->setText(DepuisWindows1252(BilanJournal(journal_)));
}

void frmJournal::MontrerPoints(const std::string& sansPlan, bool lu) {
  picPlan->Montrer(&points_);
  // Built after the plan has its points, because the entries and counts come from its model.
  // Entries without a state are left out, and labels are escaped since the whole line is rich
  // text.
  QStringList legende;
  for (const EntreeLegende& entree : picPlan->Modele().Legende())
    if (entree.etat)
      legende << Carre(*entree.etat) + u' ' + NombreAffiche(entree.nombre) + u' ' +
                     DepuisUtf8(entree.libelle).toHtmlEscaped();
  lblLegende->setText(legende.join(QStringLiteral(" &nbsp; ")));
  lblIllisibles->setText(
      DepuisUtf8(lu ? TexteIllisibles(NombreAffiche(points_.illisibles).toStdString())
                    : sansPlan));
  lblPoint->clear();
}

// Every row shown again: both kinds ticked and no search, applied at once rather than through
// each control's own signal.
void frmJournal::EffacerFiltres() {
  {
    // Unblocked, each box would filter on its own with the old search text still in place, and
    // clearing the text would start the timer for one more pass.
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
  // Drops a search still waiting, since its text is read just below. Otherwise Enter pressed 100
  // ms after the last key would be followed by an identical pass 150 ms later.
  attenteRecherche_.stop();
  modele_.Filtrer(chkLecture->isChecked(), chkEcriture->isChecked(), txtRecherche->text());
  const ModeleVisionneuse& rangees = modele_.Visionneuse();
  lblNombre->setText(DepuisUtf8(TexteNombreRangees(
      NombreAffiche(static_cast<std::int64_t>(rangees.NombreRangees())).toStdString(),
      NombreAffiche(static_cast<std::int64_t>(rangees.NombreEntrees())).toStdString())));
  // Called directly because a filter can put another line at the same row number, so the detail
  // must not depend on currentRowChanged.
  MontrerDetail();
}

void frmJournal::MontrerDetail() {
  // The row is -1 when nothing is current, which empties the detail like a row past the end.
  const int rang = lstLignes->currentIndex().row();
  if (rang < 0 || rang >= modele_.rowCount()) {
    txtDetail->clear();
    return;
  }
  txtDetail->setPlainText(
      DepuisWindows1252(DetailRangee(modele_.Visionneuse(), static_cast<std::size_t>(rang))));
}

// The first test is what makes the later dereference of `rang` valid: a line with an entry in the
// log has a row once the filters are cleared. For example, with rows 19, 31 and 33 hidden by an
// unticked box, asking for 33 brings all three back and selects row 2.
bool frmJournal::MontrerLigne(std::int64_t numeroLigne) {
  if (journal_.EntreeDeLigne(numeroLigne) < 0) return false;
  // A row that the filters hide comes back with them cleared.
  auto rang = modele_.Visionneuse().RangDeLigne(numeroLigne);
  if (!rang) {
    EffacerFiltres();
    rang = modele_.Visionneuse().RangDeLigne(numeroLigne);
  }
  const QModelIndex index = modele_.index(static_cast<int>(*rang), 0);
  // Making the row current also fills the detail text, through currentRowChanged.
  lstLignes->setCurrentIndex(index);
  lstLignes->scrollTo(index, QAbstractItemView::PositionAtCenter);
  // The call may come from a click on the plan, whose tab would otherwise stay in front.
  tabVues->setCurrentIndex(0);
  return true;
}

// Every pick replaces what the last one showed.
void frmJournal::PointChoisi(std::int64_t numeroLigne) {
  // The point kept is `suite.ligne`, which need not be the number clicked. A point whose line has
  // messages leads to its row; one without, such as a line left out by its topic, stays on the
  // plan with a remark. The row comes last because MontrerLigne changes tab.
  const SuiteChoixPoint suite =
      ChoisirPoint(journal_, modele_.Visionneuse(), points_, numeroLigne);
  picPlan->Surligner(suite.ligne);
  lblPoint->setText(DepuisUtf8(suite.remarque));
  if (suite.montrerRangee) MontrerLigne(suite.ligne);
}

namespace {

// Finds the viewer by its type among the direct children of `principale`, which must not be null.
// `dialogues` serves only when a viewer is created; one that already exists keeps its own.
frmJournal* Visionneuse(QWidget* principale, DialogueFichier& dialogues) {
  auto* journal = principale->findChild<frmJournal*>(QString(), Qt::FindDirectChildrenOnly);
  return journal != nullptr ? journal : new frmJournal(principale, dialogues);
}

// show() alone does not bring forward a window that is already open behind others.
void MontrerFenetre(QWidget& fenetre) {
  fenetre.show();
  fenetre.raise();
  fenetre.activateWindow();
}

}  // namespace

// The log is loaded before the window is shown, so a new viewer never appears empty.
frmJournal* OuvrirJournal(QWidget* principale, SystemeFichiers& systeme,
                          DialogueFichier& dialogues, const SujetJournal& sujet) {
  frmJournal* journal = Visionneuse(principale, dialogues);
  journal->Charger(systeme, sujet);
  MontrerFenetre(*journal);
  return journal;
}

// On a refusal the viewer is neither shown nor raised; one created for this call stays hidden,
// ready for the next log. The refusal is UTF-8 and is converted because the box is given
// Windows-1252.
void RouvrirJournal(QWidget* principale, SystemeFichiers& systeme, DialogueFichier& dialogues,
                    BoiteMessage& boite, const std::string& nomJournal) {
  frmJournal* journal = Visionneuse(principale, dialogues);
  if (const auto refus = journal->Rouvrir(systeme, nomJournal)) {
    boite.Afficher(TexteSystemeVersWindows1252(*refus), kTitreProgramme, false);
    return;
  }
  MontrerFenetre(*journal);
}

}  // namespace morvalis
