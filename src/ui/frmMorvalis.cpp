/*
 * Builds the main window and turns its menu actions, drops and close box into calls on logique_,
 * then carries out what the logic answers: a refusal box, a question on the kind, an option dialog
 * or a run. Handlers that touch the source call Actualiser, which brings the menus, the source
 * text and the loaded option dialogs back in line with the logic. A conversion goes through
 * Executer, whether it comes straight from Save as or from an option dialog's callback. Quitter
 * and the close box meet in Terminer, which hides the windows before FinDemandee is emitted.
 */
#include "ui/frmMorvalis.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QVBoxLayout>
#include <exception>
#include <string>
#include <vector>

#include "io/Windows1252.h"
#include "shell/Version.h"
#include "ui/DialoguesQt.h"
#include "ui/IconeProgramme.h"
#include "ui/SuiviFenetre.h"
#include "ui/TexteFenetre.h"
#include "ui/frmAPropos.h"
#include "ui/frmBilanLot.h"
#include "ui/frmConvertirPtDCEnPtVal.h"
#include "ui/frmConvertirPtValEnPtPrecFiab.h"
#include "ui/frmJournal.h"

namespace morvalis {

namespace {

// The object name given here is the key by which Action and Actualiser find the item again.
// Separators get one too, since barre1 to barre3 are looked up in the same way.
QAction* AjouterAction(QMenu& menu, const ElementMenu& element, bool separateur) {
  QAction* action = separateur ? menu.addSeparator() : menu.addAction(DepuisUtf8(element.libelle));
  action->setObjectName(DepuisUtf8(element.nom));
  if (!element.touches.empty()) action->setShortcut(QKeySequence(DepuisUtf8(element.touches)));
  return action;
}

// A menu of the bar and its items as the logic lists them, each named as the form names it;
// "Ouvrir un journal..." under "Ouvrir...", and the ? menu with its access letter.
QMenu* CreerMenu(QMenuBar& barre, const MenuDeBarre& description) {
  // The ? menu is known by its first item, so a menu description must hold at least one element.
  const bool aide = description.elements.front().commande == Commande::APropos;
  QMenu* menu = barre.addMenu(DepuisUtf8(aide ? kLibelleAideAvecLettre : description.libelle));
  menu->setObjectName(DepuisUtf8(description.nom));
  for (const ElementMenu& element : description.elements) {
    AjouterAction(*menu, element, element.commande == Commande::Aucune);
    // This item is inserted here and is not in the list Actualiser goes through, so it stays
    // enabled with no source open.
    if (element.commande == Commande::Ouvrir) AjouterAction(*menu, kElementOuvrirJournal, false);
  }
  return menu;
}

// findChild searches the whole tree below the window, menus included. It gives null for an unknown
// name, so the names in the constructor must match those of the menu lists.
QAction* Action(const QWidget& fenetre, const char* nom) {
  return fenetre.findChild<QAction*>(QString::fromLatin1(nom));
}

// The window created if it is not loaded, then shown, not modal.
template <class Fenetre>
void Montrer(QPointer<Fenetre>& fenetre, EtatGlobal& etat, const ServicesFenetre& services,
             QWidget* parent) {
  // The QPointer clears itself when its window is deleted, so a deleted window is built anew and a
  // hidden one is shown again.
  if (fenetre.isNull()) fenetre = new Fenetre(etat, services, parent);
  fenetre->show();
  fenetre->raise();
  fenetre->activateWindow();
}

}  // namespace

// Members are initialised in the order the header declares them: each menu has to come before the
// lookups of its actions, which would otherwise find nothing.
frmMorvalis::frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent)
    : QMainWindow(parent),
      mnuFichier(CreerMenu(*menuBar(), MenusPrincipaux()[0])),
      mnuOuvrir(Action(*this, "mnuOuvrir")),
      mnuOuvrirJournal(Action(*this, "mnuOuvrirJournal")),
      mnuFermer(Action(*this, "mnuFermer")),
      barre1(Action(*this, "barre1")),
      mnuEnregistrerSous(Action(*this, "mnuEnregistrerSous")),
      barre2(Action(*this, "barre2")),
      mnuMettreEnPage(Action(*this, "mnuMettreEnPage")),
      mnuImprimer(Action(*this, "mnuImprimer")),
      barre3(Action(*this, "barre3")),
      mnuQuitter(Action(*this, "mnuQuitter")),
      Aide(CreerMenu(*menuBar(), MenusPrincipaux()[1])),
      mnuAPropos(Action(*this, "mnuAPropos")),
      lblSource(Nommer(new QLabel(this), "lblSource")),
      objOuvrirFichier{SensDialogue::Ouvrir, DepuisUtf8(kTitreOuverture), {}, 1, {}, {}},
      objEnregistrerFichierSous{
          SensDialogue::Enregistrer, DepuisUtf8(kTitreEnregistrement), {}, 1, {}, {}},
      etat_(etat),
      services_(services),
      logique_(etat) {
  setObjectName(QStringLiteral("frmMorvalis"));
  setWindowTitle(DepuisUtf8(kTitreFenetrePrincipale));
  setWindowIcon(IconeProgramme());
  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  lblSource->setAlignment(Qt::AlignCenter);
  // Without this, Qt would guess the format, and a file name that looks like markup would be
  // rendered instead of shown as it is.
  lblSource->setTextFormat(Qt::PlainText);
  lblSource->setWordWrap(true);
  colonne->addWidget(lblSource);
  setCentralWidget(centre);
  // The menu bar's height is added so that the height constant measures the area below it.
  resize(kLargeurFenetrePrincipale, kHauteurFenetrePrincipale + menuBar()->sizeHint().height());
  setAcceptDrops(true);
  Actualiser();
  connect(mnuOuvrir, &QAction::triggered, this, &frmMorvalis::mnuOuvrir_Click);
  connect(mnuOuvrirJournal, &QAction::triggered, this, &frmMorvalis::mnuOuvrirJournal_Click);
  connect(mnuFermer, &QAction::triggered, this, &frmMorvalis::mnuFermer_Click);
  connect(mnuEnregistrerSous, &QAction::triggered, this, &frmMorvalis::mnuEnregistrerSous_Click);
  connect(mnuQuitter, &QAction::triggered, this, &frmMorvalis::mnuQuitter_Click);
  connect(mnuAPropos, &QAction::triggered, this, &frmMorvalis::mnuAPropos_Click);
}

frmMorvalis::~frmMorvalis() {
  // Deleting a form fires its destroyed signal, whose handler calls logique_. Left to QWidget, the
  // deletion of children would come after logique_ is gone. A null pointer is simply ignored.
  delete optionsPtv_;
  delete optionsPts_;
}

void frmMorvalis::Actualiser() {
  for (const MenuDeBarre& menu : MenusPrincipaux())
    for (const ElementMenu& element : menu.elements)
      if (element.commande != Commande::Aucune)
        findChild<QAction*>(DepuisUtf8(element.nom))
            ->setEnabled(logique_.EstUtilisable(element.commande));
  lblSource->setText(DepuisUtf8(logique_.TexteSource()));
  for (frmOptionsConversion* dialogue :
       std::initializer_list<frmOptionsConversion*>{optionsPtv_, optionsPts_})
    if (dialogue != nullptr) dialogue->Actualiser();
}

// Open and Save as end silently, as a cancellation would, on any unexpected failure from the
// showing of their dialog on.
void frmMorvalis::mnuOuvrir_Click() {
  // Kept in the member because the question on the kind, further down, uses the same title again.
  objOuvrirFichier = DemandeQt(logique_.DemandeOuverture());
  try {
    const auto choix = services_.dialogues.Afficher(this, objOuvrirFichier);
    if (!choix) return;
    // The first name and the following ones make one list, so several sources take the same path
    // as one.
    FichiersChoisis fichiers{{NomSysteme(choix->nom)}, choix->indexFiltre};
    for (const QString& suivant : choix->suivants) fichiers.noms.push_back(NomSysteme(suivant));
    const SuiteOuverture suite = logique_.Ouvrir(fichiers);
    switch (suite.action) {
      case SuiteOuverture::Action::Ouverte:
        break;
      case SuiteOuverture::Action::Refusee:
        Refuser(suite.refus);
        break;
      case SuiteOuverture::Action::Question:
        // Without an answer OuvrirDuGenre is not called and nothing is opened.
        if (const auto genre = DemanderGenre(this, objOuvrirFichier.titre, *suite.question))
          logique_.OuvrirDuGenre(*genre);
        break;
    }
    Actualiser();
  } catch (const std::exception&) {
  }
}

void frmMorvalis::Refuser(const std::string& refus) {
  etat_.services.boite.Afficher(TexteSystemeVersWindows1252(refus), kTitreProgramme, false);
}

void frmMorvalis::mnuOuvrirJournal_Click() {
  const DemandeFichier demande = DemandeQt(logique_.DemandeOuvertureJournal());
  try {
    const auto choix = services_.dialogues.Afficher(this, demande);
    if (!choix) return;
    RouvrirJournal(this, etat_.services.fichiers, services_.dialogues, etat_.services.boite,
                   NomSysteme(choix->nom));
  } catch (const std::exception&) {
  }
}

void frmMorvalis::mnuFermer_Click() {
  logique_.Fermer();
  Actualiser();
}

void frmMorvalis::dragEnterEvent(QDragEnterEvent* evenement) {
  if (evenement->mimeData()->hasUrls()) evenement->acceptProposedAction();
}

void frmMorvalis::dropEvent(QDropEvent* evenement) {
  evenement->acceptProposedAction();
  DeposerFichiers(evenement->mimeData()->urls());
}

void frmMorvalis::DeposerFichiers(const QList<QUrl>& fichiers) {
  std::vector<std::string> noms;
  // A URL that is not local stays in the list as an empty name. Skipping it would hide it from the
  // logic: one file dropped with one web link must count as two names, not one.
  for (const QUrl& fichier : fichiers)
    noms.push_back(fichier.isLocalFile() ? NomSysteme(fichier.toLocalFile()) : std::string());
  Deposer(noms);
}

void frmMorvalis::Deposer(const std::vector<std::string>& noms) {
  const auto refus = logique_.Deposer(noms);
  // Done before the refusal, so that the window already shows the logic's state when the box comes
  // up.
  Actualiser();
  if (refus) Refuser(*refus);
}

void frmMorvalis::mnuEnregistrerSous_Click() {
  objEnregistrerFichierSous = DemandeQt(logique_.DemandeEnregistrement());
  // Set after the assignment above, which replaces the whole request, callback included. It
  // captures this and is held by a member of the same window.
  objEnregistrerFichierSous.controle = [this](const std::string& nom, int indexFiltre) {
    ExistenceSysteme existence;
    return logique_.ControlerCible({nom, indexFiltre}, existence);
  };
  try {
    const auto choix = services_.dialogues.Afficher(this, objEnregistrerFichierSous);
    if (!choix) return;
    const SuiteEnregistrement suite =
        logique_.Enregistrer({NomSysteme(choix->nom), choix->indexFiltre});
    // A .ptp source gives Convertir and runs at once; .ptv and .pts give MontrerOptions, and their
    // run comes later through the callback set in CreerOptions.
    switch (suite.action) {
      case SuiteEnregistrement::Action::MontrerOptions:
        MontrerOptions(suite.conversion.source);
        break;
      case SuiteEnregistrement::Action::Convertir:
        Executer(suite.conversion);
        break;
      case SuiteEnregistrement::Action::Aucune:
        break;
    }
  } catch (const std::exception&) {
  }
}

// The form is made on the logic's dialog when it is not loaded; its deletion by the close box
// unloads the logic's.
template <class Forme>
void CreerOptions(QPointer<Forme>& forme, FenetrePrincipale& logique, GenreFormat source,
                  EtatGlobal& etat, const ServicesFenetre& services, frmMorvalis* parent) {
  // A loaded form is reused, as it already has its callback and its destroyed connection.
  if (!forme.isNull()) return;
  forme = new Forme(*logique.Options(source), etat, services, parent);
  forme->ExecuterAvec([parent](const ConversionDemandee& demande) { parent->Executer(demande); });
  QObject::connect(forme, &QObject::destroyed, parent,
                   [&logique, source] { logique.DechargerOptions(source); });
}

void frmMorvalis::MontrerOptions(GenreFormat source) {
  // Any kind other than Ptv gets the .pts form, so this is to be called just for kinds that have
  // an option dialog.
  if (source == GenreFormat::Ptv)
    CreerOptions(optionsPtv_, logique_, source, etat_, services_, this);
  else
    CreerOptions(optionsPts_, logique_, source, etat_, services_, this);
  Actualiser();
}

void frmMorvalis::Executer(const ConversionDemandee& demande) {
  // A null plan means a single source. The plan is read from the logic here, so Save as and the
  // option dialogs need not pass it along.
  if (const PlanLot* lot = logique_.LotEnregistre())
    ExecuterLotAvecSuivi(etat_, this, services_, *lot, demande);
  else
    ExecuterAvecSuivi(etat_, this, services_, demande);
}

void frmMorvalis::mnuQuitter_Click() { Terminer(); }

void frmMorvalis::mnuAPropos_Click() { Montrer(aPropos_, etat_, services_, this); }

void frmMorvalis::closeEvent(QCloseEvent* evenement) {
  evenement->accept();
  Terminer();
}

void frmMorvalis::Terminer() {
  for (QWidget* dialogue : std::initializer_list<QWidget*>{optionsPtv_, optionsPts_, aPropos_})
    if (dialogue != nullptr) dialogue->hide();
  // Log viewers and batch summaries have no member of their own; they are found as children of
  // this window.
  for (frmJournal* journal : findChildren<frmJournal*>()) journal->hide();
  for (QWidget* bilan : findChildren<frmBilanLot*>()) bilan->hide();
  hide();
  // Emitted last, so that a listener finds the windows already hidden.
  emit FinDemandee();
}

}  // namespace morvalis
