#include "ui/frmMorvalis.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QVBoxLayout>
#include <exception>
#include <string_view>

#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/TableConversions.h"
#include "io/Windows1252.h"
#include "shell/Version.h"
#include "ui/IconeProgramme.h"
#include "ui/SuiviFenetre.h"
#include "ui/TexteFenetre.h"
#include "ui/frmAPropos.h"
#include "ui/frmConvertirPtDCEnPtVal.h"
#include "ui/frmConvertirPtValEnPtPrecFiab.h"
#include "ui/frmJournal.h"

namespace morvalis {

namespace {

// TypeFichierSource, the code of the kind of the source opened.
constexpr std::int32_t kSourcePtp = 0;
constexpr std::int32_t kSourcePtv = 1;
constexpr std::int32_t kSourcePts = 4;

// The kinds of source, in the order of the filters of the open dialog.
struct GenreSource {
  std::int32_t type;
  GenreFormat genre;
};
constexpr GenreSource kGenresSource[] = {{kSourcePtv, GenreFormat::Ptv},
                                         {kSourcePtp, GenreFormat::Ptp},
                                         {kSourcePts, GenreFormat::Pts}};

const GenreSource* GenreDuType(std::int32_t type) {
  for (const GenreSource& genre : kGenresSource)
    if (genre.type == type) return &genre;
  return nullptr;
}

const GenreSource* GenreDeLExtension(const QString& extension) {
  for (const GenreSource& genre : kGenresSource) {
    const std::string_view nom = DescripteurDe(genre.genre).extension.substr(1);
    if (extension.compare(QLatin1String(nom.data(), static_cast<qsizetype>(nom.size())),
                          Qt::CaseInsensitive) == 0)
      return &genre;
  }
  return nullptr;
}

// "name (*.ext)|*.ext": the pair of a format in a dialog's filter text.
QString PaireDuFiltre(std::string_view nom, const DescripteurFormat& format) {
  const QString motif = QStringLiteral("*") + QString::fromUtf8(format.extension);
  return QStringLiteral("%1 (%2)|%2").arg(QString::fromUtf8(nom), motif);
}

QString FiltreOuverture() {
  QStringList paires;
  for (const GenreSource& genre : kGenresSource) {
    const DescripteurFormat& format = DescripteurDe(genre.genre);
    paires << PaireDuFiltre(format.nomOuverture, format);
  }
  return paires.join(QLatin1Char('|'));
}

// The targets of a source of that kind.
QString FiltreEnregistrement(std::int32_t typeSource) {
  const GenreSource* genre = GenreDuType(typeSource);
  QStringList paires;
  for (const DescripteurFormat* cible : CiblesDe(genre ? genre->genre : GenreFormat::Ptp))
    paires << PaireDuFiltre(cible->nomEnregistrement, *cible);
  return paires.join(QLatin1Char('|'));
}

// The conversion of a .ptp source that each filter of the save dialog stands for.
struct ConversionPtp {
  ResultatConversion (*convertir)(EtatGlobal&);
  bool filtreTq27;
};
constexpr ConversionPtp kConversionParFiltre[] = {{&ConvertirPtPrecFiabEnPtVal, false},
                                                  {&ConvertirPtPrecFiabEnPtTQ27, true}};

// The program's standard keys, the same on every system.
struct Raccourci {
  QAction* frmMorvalis::*action;
  const char* touches;
};
constexpr Raccourci kRaccourcis[] = {{&frmMorvalis::mnuOuvrir, "Ctrl+O"},
                                     {&frmMorvalis::mnuEnregistrerSous, "Ctrl+Shift+S"},
                                     {&frmMorvalis::mnuFermer, "Ctrl+W"},
                                     {&frmMorvalis::mnuQuitter, "Ctrl+Q"},
                                     {&frmMorvalis::mnuAPropos, "F1"}};

QString TitreProgramme() {
  return QString::fromUtf8(kTitreProgramme.data(), kTitreProgramme.size());
}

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
      mnuFichier(Nommer(menuBar()->addMenu(QStringLiteral("&Fichier")), "mnuFichier")),
      mnuOuvrir(Nommer(mnuFichier->addAction(QStringLiteral("&Ouvrir...")), "mnuOuvrir")),
      mnuFermer(Nommer(mnuFichier->addAction(QStringLiteral("&Fermer")), "mnuFermer")),
      barre1(Nommer(mnuFichier->addSeparator(), "barre1")),
      mnuEnregistrerSous(Nommer(mnuFichier->addAction(QStringLiteral("&Enregistrer sous...")),
                                "mnuEnregistrerSous")),
      barre2(Nommer(mnuFichier->addSeparator(), "barre2")),
      mnuMettreEnPage(
          Nommer(mnuFichier->addAction(QStringLiteral("&Mise en page...")), "mnuMettreEnPage")),
      mnuImprimer(Nommer(mnuFichier->addAction(QStringLiteral("&Imprimer...")), "mnuImprimer")),
      barre3(Nommer(mnuFichier->addSeparator(), "barre3")),
      mnuQuitter(Nommer(mnuFichier->addAction(QStringLiteral("&Quitter")), "mnuQuitter")),
      Aide(Nommer(menuBar()->addMenu(QStringLiteral("?")), "Aide")),
      mnuAPropos(Nommer(Aide->addAction(QStringLiteral("A &Propos de...")), "mnuAPropos")),
      lblSource(Nommer(new QLabel(this), "lblSource")),
      objOuvrirFichier{
          SensDialogue::Ouvrir, QStringLiteral("Ouvrir un fichier points"), {}, 1, {}, {}},
      objEnregistrerFichierSous{SensDialogue::Enregistrer,
                                QStringLiteral("Enregistrer le fichier de points sous"),
                                {},
                                1,
                                {},
                                {}},
      etat_(etat),
      services_(services) {
  setObjectName(QStringLiteral("frmMorvalis"));
  setWindowTitle(QStringLiteral("Convertir fichier de points aux formats KX"));
  setWindowIcon(IconeProgramme());
  auto* centre = new QWidget(this);
  auto* colonne = new QVBoxLayout(centre);
  lblSource->setAlignment(Qt::AlignCenter);
  lblSource->setTextFormat(Qt::PlainText);
  lblSource->setWordWrap(true);
  colonne->addWidget(lblSource);
  setCentralWidget(centre);
  resize(511, 207 + menuBar()->sizeHint().height());
  setAcceptDrops(true);
  for (const Raccourci& raccourci : kRaccourcis)
    (this->*raccourci.action)->setShortcut(QKeySequence(QLatin1String(raccourci.touches)));
  ActiverMenus(false);
  MontrerSource(false);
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
  objOuvrirFichier.filtre = FiltreOuverture();
  objOuvrirFichier.indexFiltre = 1;
  objOuvrirFichier.dossier = dernierDossier_;
  try {
    const auto choix = services_.dialogues.Afficher(this, objOuvrirFichier);
    if (!choix) return;
    const bool filtreConnu =
        choix->indexFiltre >= 1 && choix->indexFiltre <= std::ssize(kGenresSource);
    OuvrirSource(choix->nom, filtreConnu ? kGenresSource[choix->indexFiltre - 1].type
                                         : etat_.TypeFichierSource);
  } catch (const std::exception&) {
  }
}

void frmMorvalis::OuvrirSource(const QString& nom, std::int32_t typeSource) {
  CacherOptions();
  etat_.NomFichierSource = NomSysteme(nom);
  etat_.NomFichierLog = etat_.NomFichierSource + ".log";
  etat_.NbErreursLecture = 0;
  etat_.NbErreursEcriture = 0;
  etat_.TypeFichierSource = typeSource;
  dernierDossier_ = DossierDe(nom);
  ActiverMenus(true);
  MontrerSource(true);
}

void frmMorvalis::CacherOptions() {
  for (QWidget* dialogue : std::initializer_list<QWidget*>{optionsPtv_, optionsPts_})
    if (dialogue != nullptr) dialogue->hide();
}

void frmMorvalis::MontrerSource(bool ouverte) {
  const GenreSource* genre = GenreDuType(etat_.TypeFichierSource);
  if (!ouverte || genre == nullptr) {
    lblSource->setText(
        QStringLiteral("Aucune source ouverte : Fichier > Ouvrir..., ou déposez "
                       "ici un fichier de points."));
    return;
  }
  const QFileInfo source(DepuisNomSysteme(etat_.NomFichierSource));
  lblSource->setText(QStringLiteral("Source : %1 (%2)\n%3")
                         .arg(source.fileName(),
                              QString::fromUtf8(DescripteurDe(genre->genre).nomOuverture),
                              QDir::toNativeSeparators(source.absolutePath())));
}

void frmMorvalis::mnuFermer_Click() {
  CacherOptions();
  ActiverMenus(false);
  MontrerSource(false);
}

void frmMorvalis::dragEnterEvent(QDragEnterEvent* evenement) {
  if (evenement->mimeData()->hasUrls()) evenement->acceptProposedAction();
}

void frmMorvalis::dropEvent(QDropEvent* evenement) {
  evenement->acceptProposedAction();
  DeposerFichiers(evenement->mimeData()->urls());
}

void frmMorvalis::DeposerFichiers(const QList<QUrl>& fichiers) {
  QString refus;
  if (fichiers.size() != 1 || !fichiers.constFirst().isLocalFile()) {
    refus = QStringLiteral("Déposez un seul fichier de points à la fois.");
  } else {
    const QString nom = fichiers.constFirst().toLocalFile();
    if (const GenreSource* genre = GenreDeLExtension(QFileInfo(nom).suffix())) {
      OuvrirSource(nom, genre->type);
      return;
    }
    refus = QStringLiteral(
                "Le fichier %1 n'est pas ouvert : seuls les fichiers de points .ptv, "
                ".ptp et .pts peuvent l'être.")
                .arg(QFileInfo(nom).fileName());
  }
  etat_.services.boite.Afficher(TexteSystemeVersWindows1252(refus.toStdString()),
                                TexteSystemeVersWindows1252(TitreProgramme().toStdString()), false);
}

void frmMorvalis::mnuEnregistrerSous_Click() {
  objEnregistrerFichierSous.filtre = FiltreEnregistrement(etat_.TypeFichierSource);
  objEnregistrerFichierSous.indexFiltre = 1;
  objEnregistrerFichierSous.dossier = DossierDe(DepuisNomSysteme(etat_.NomFichierSource));
  objEnregistrerFichierSous.nomPropose =
      QFileInfo(DepuisNomSysteme(etat_.NomFichierSource)).completeBaseName();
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
  ExecuterAvecSuivi(etat_, this, services_, {GenreFormat::Ptp, conversion.filtreTq27},
                    [&] { return conversion.convertir(etat_); });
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
  for (frmJournal* journal : findChildren<frmJournal*>()) journal->hide();
  hide();
  emit FinDemandee();
}

}  // namespace morvalis
