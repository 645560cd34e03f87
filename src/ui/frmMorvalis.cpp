#include "ui/frmMorvalis.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <exception>

#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "ui/IconeProgramme.h"
#include "ui/SuiviFenetre.h"
#include "ui/TexteFenetre.h"
#include "ui/frmAPropos.h"
#include "ui/frmConvertirPtDCEnPtVal.h"
#include "ui/frmConvertirPtValEnPtPrecFiab.h"

namespace morvalis {

namespace {

// TypeFichierSource, the kind of the source opened.
constexpr std::int32_t kSourcePtp = 0;
constexpr std::int32_t kSourcePtv = 1;
constexpr std::int32_t kSourcePts = 4;

const QString kFiltreOuverture = QStringLiteral(
    "Points avec valeur (*.ptv)|*.ptv|Points avec précisions (*.ptp)|*.ptp|"
    "Points au format DC (*.pts)|*.pts");
// The kind of source that each filter of the open dialog stands for, by 1-based index.
constexpr std::int32_t kSourceParFiltre[] = {kSourcePtv, kSourcePtp, kSourcePts};

QString FiltreEnregistrement(std::int32_t typeSource) {
  switch (typeSource) {
    case kSourcePtv:
      return QStringLiteral("Points avec précision (*.ptp)|*.ptp");
    case kSourcePts:
      return QStringLiteral("Points avec valeur (*.ptv)|*.ptv");
  }
  return QStringLiteral("Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm");
}

// The conversion of a .ptp source that each filter of the save dialog stands for.
using ConversionPtp = ResultatConversion (*)(EtatGlobal&);
constexpr ConversionPtp kConversionParFiltre[] = {&ConvertirPtPrecFiabEnPtVal,
                                                  &ConvertirPtPrecFiabEnPtTQ27};

// The window created if it is not loaded, then shown, not modal.
template <class Fenetre>
void Montrer(QPointer<Fenetre>& fenetre, EtatGlobal& etat, const ServicesFenetre& services,
             QWidget* parent) {
  if (fenetre.isNull()) fenetre = new Fenetre(etat, services, parent);
  fenetre->show();
  fenetre->raise();
  fenetre->activateWindow();
}

}  // namespace

frmMorvalis::frmMorvalis(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent)
    : QMainWindow(parent),
      mnuFichier(Nommer(menuBar()->addMenu(QStringLiteral("Fichier")), "mnuFichier")),
      mnuOuvrir(Nommer(mnuFichier->addAction(QStringLiteral("Ouvrir...")), "mnuOuvrir")),
      mnuFermer(Nommer(mnuFichier->addAction(QStringLiteral("Fermer")), "mnuFermer")),
      barre1(Nommer(mnuFichier->addSeparator(), "barre1")),
      mnuEnregistrerSous(Nommer(mnuFichier->addAction(QStringLiteral("Enregistrer sous...")),
                                "mnuEnregistrerSous")),
      barre2(Nommer(mnuFichier->addSeparator(), "barre2")),
      mnuMettreEnPage(
          Nommer(mnuFichier->addAction(QStringLiteral("Mise en page...")), "mnuMettreEnPage")),
      mnuImprimer(Nommer(mnuFichier->addAction(QStringLiteral("Imprimer...")), "mnuImprimer")),
      barre3(Nommer(mnuFichier->addSeparator(), "barre3")),
      mnuQuitter(Nommer(mnuFichier->addAction(QStringLiteral("Quitter")), "mnuQuitter")),
      Aide(Nommer(menuBar()->addMenu(QStringLiteral("?")), "Aide")),
      mnuAPropos(Nommer(Aide->addAction(QStringLiteral("A Propos de...")), "mnuAPropos")),
      objOuvrirFichier{SensDialogue::Ouvrir, QStringLiteral("Ouvrir un fichier points"), {}, 1, {}},
      objEnregistrerFichierSous{SensDialogue::Enregistrer,
                                QStringLiteral("Enregistrer le fichier de points sous"),
                                {},
                                1,
                                {}},
      etat_(etat),
      services_(services) {
  setObjectName(QStringLiteral("frmMorvalis"));
  setWindowTitle(QStringLiteral("Convertir fichier de points aux formats KX"));
  setWindowIcon(IconeProgramme());
  setCentralWidget(new QWidget(this));
  resize(511, 207 + menuBar()->sizeHint().height());
  ActiverMenus(false);
  mnuMettreEnPage->setEnabled(false);
  mnuImprimer->setEnabled(false);
  connect(mnuOuvrir, &QAction::triggered, this, &frmMorvalis::mnuOuvrir_Click);
  connect(mnuFermer, &QAction::triggered, this, &frmMorvalis::mnuFermer_Click);
  connect(mnuEnregistrerSous, &QAction::triggered, this, &frmMorvalis::mnuEnregistrerSous_Click);
  connect(mnuQuitter, &QAction::triggered, this, &frmMorvalis::mnuQuitter_Click);
  connect(mnuAPropos, &QAction::triggered, this, &frmMorvalis::mnuAPropos_Click);
}

void frmMorvalis::ActiverMenus(bool actif) {
  mnuFermer->setEnabled(actif);
  mnuEnregistrerSous->setEnabled(actif);
}

// Open and Save as end silently, as a cancellation would, on any unexpected failure from the
// showing of their dialog on.
void frmMorvalis::mnuOuvrir_Click() {
  objOuvrirFichier.filtre = kFiltreOuverture;
  objOuvrirFichier.indexFiltre = 1;
  objOuvrirFichier.dossier = dernierDossier_;
  try {
    const auto choix = services_.dialogues.Afficher(this, objOuvrirFichier);
    if (!choix) return;
    etat_.NomFichierSource = NomSysteme(choix->nom);
    etat_.NomFichierLog = etat_.NomFichierSource + ".log";
    etat_.NbErreursLecture = 0;
    etat_.NbErreursEcriture = 0;
    if (choix->indexFiltre >= 1 && choix->indexFiltre <= std::ssize(kSourceParFiltre))
      etat_.TypeFichierSource = kSourceParFiltre[choix->indexFiltre - 1];
    dernierDossier_ = DossierDe(choix->nom);
    ActiverMenus(true);
  } catch (const std::exception&) {
  }
}

void frmMorvalis::mnuFermer_Click() { ActiverMenus(false); }

void frmMorvalis::mnuEnregistrerSous_Click() {
  objEnregistrerFichierSous.filtre = FiltreEnregistrement(etat_.TypeFichierSource);
  objEnregistrerFichierSous.indexFiltre = 1;
  objEnregistrerFichierSous.dossier = DossierDe(DepuisNomSysteme(etat_.NomFichierSource));
  try {
    const auto choix = services_.dialogues.Afficher(this, objEnregistrerFichierSous);
    if (!choix) return;
    etat_.NomFichierCible = NomSysteme(choix->nom);
    dernierDossier_ = DossierDe(choix->nom);
    switch (etat_.TypeFichierSource) {
      case kSourcePtv:
        Montrer(optionsPtv_, etat_, services_, this);
        break;
      case kSourcePtp:
        ConvertirPtp(choix->indexFiltre);
        break;
      case kSourcePts:
        Montrer(optionsPts_, etat_, services_, this);
        break;
    }
  } catch (const std::exception&) {
  }
}

void frmMorvalis::ConvertirPtp(int indexFiltre) {
  if (indexFiltre < 1 || indexFiltre > std::ssize(kConversionParFiltre)) return;
  const ConversionPtp conversion = kConversionParFiltre[indexFiltre - 1];
  ExecuterAvecSuivi(etat_, this, services_.delaiSuivi, [&] { return conversion(etat_); });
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
  hide();
  emit FinDemandee();
}

}  // namespace morvalis
