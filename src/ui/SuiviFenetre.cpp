#include "ui/SuiviFenetre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "io/Windows1252.h"
#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/CadreDialogue.h"
#include "ui/DialoguesQt.h"
#include "ui/TexteFenetre.h"
#include "ui/frmJournal.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kConversionInterrompue{
    "Conversion interrompue : le fichier cible n'a pas été modifié."};

// The bar counts in thousandths of the source.
constexpr int kGraduations = 1000;

QString TitreProgramme() {
  return QString::fromUtf8(kTitreProgramme.data(), kTitreProgramme.size());
}

// Hands every close of the windows it watches to `fermeture`, the window staying open.
class GardeFermeture final : public QObject {
 public:
  explicit GardeFermeture(std::function<void(QObject*)> fermeture)
      : fermeture_(std::move(fermeture)) {}

  bool eventFilter(QObject* objet, QEvent* evenement) override {
    if (evenement->type() != QEvent::Close) return false;
    evenement->ignore();
    fermeture_(objet);
    return true;
  }

 private:
  std::function<void(QObject*)> fermeture_;
};

}  // namespace

SuiviFenetre::SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai)
    : principale_(parent != nullptr ? parent->window() : nullptr),
      fenetre_(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      texte_(Nommer(new QLabel(&fenetre_), "lblProgression")),
      barre_(Nommer(new QProgressBar(&fenetre_), "barProgression")),
      btnAnnuler_(Nommer(new QPushButton(QStringLiteral("Annuler"), &fenetre_), "btnAnnuler")),
      garde_(std::make_unique<GardeFermeture>([this](QObject* fenetre) { FermetureVue(fenetre); })),
      delai_(delai) {
  fenetre_.setObjectName(QStringLiteral("frmProgression"));
  fenetre_.setWindowTitle(TitreProgramme());
  barre_->setFormat(QStringLiteral("%p %"));
  ElargirBouton(*btnAnnuler_);
  btnAnnuler_->setShortcut(Qt::Key_Escape);
  QObject::connect(btnAnnuler_, &QPushButton::clicked, [this] { DemanderArret(); });
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  boutons->addWidget(btnAnnuler_);
  auto* colonne = new QVBoxLayout(&fenetre_);
  colonne->addWidget(texte_);
  colonne->addWidget(barre_);
  colonne->addLayout(boutons);
  fenetre_.setMinimumWidth(360);
  fenetre_.installEventFilter(garde_.get());
  if (principale_ != nullptr) principale_->installEventFilter(garde_.get());
  duree_.start();
}

SuiviFenetre::~SuiviFenetre() { Retablir(); }

bool SuiviFenetre::Avancer(const AvanceeConversion& avancee) {
  if (fenetre_.isHidden() && duree_.elapsed() < delai_.count()) return true;
  texte_->setText(QStringLiteral("Conversion en cours : %1 ligne(s) lues")
                      .arg(NombreAffiche(avancee.lignesLues)));
  if (avancee.tailleSource > 0) {
    barre_->setRange(0, kGraduations);
    const auto lus = std::min(avancee.octetsLus, avancee.tailleSource);
    barre_->setValue(static_cast<int>(lus * kGraduations / avancee.tailleSource));
  } else {
    // A pipe or a device has no size: the bar only shows that the run goes on.
    barre_->setRange(0, 0);
  }
  if (fenetre_.isHidden()) Montrer();
  QCoreApplication::processEvents();
  return !arretDemande_;
}

void SuiviFenetre::TerminerLecture() {
  fenetre_.hide();
  Retablir();
}

// Not modal: the system does not hand the close of a window under a modal dialog to it, and the
// main window is to ask before it closes. The other windows are disabled instead.
void SuiviFenetre::Montrer() {
  for (QWidget* autre : QApplication::topLevelWidgets())
    if (autre != &fenetre_ && autre->isVisible() && autre->isEnabled()) {
      autre->setEnabled(false);
      suspendues_.emplace_back(autre);
    }
  // A dialog takes the disabled state of its parent window; it is a window of its own again.
  fenetre_.setEnabled(true);
  fenetre_.show();
  fenetre_.raise();
  fenetre_.activateWindow();
}

void SuiviFenetre::Retablir() {
  for (const QPointer<QWidget>& autre : suspendues_)
    if (autre != nullptr) autre->setEnabled(true);
  suspendues_.clear();
}

void SuiviFenetre::DemanderArret() {
  arretDemande_ = true;
  btnAnnuler_->setEnabled(false);
}

void SuiviFenetre::FermetureVue(QObject* fenetre) {
  // The dialog's own close box, where a window manager gives it one, is its "Annuler".
  if (fenetre == &fenetre_) return DemanderArret();
  if (arretDemande_) return;
  if (PoserQuestion(&fenetre_, TitreProgramme(),
                    QStringLiteral("Une conversion est en cours. L'interrompre et quitter ? Le "
                                   "fichier cible ne sera pas modifié."))) {
    fermetureDemandee_ = true;
    DemanderArret();
  }
}

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       GenreConversion genre,
                       const std::function<ResultatConversion()>& conversion) {
  ResultatConversion resultat;
  bool fermer = false;
  {
    SuiviFenetre suivi(parent, services.delaiSuivi);
    struct Retrait {
      EtatGlobal& etat;
      ~Retrait() { etat.Suivi = nullptr; }
    } retrait{etat};
    etat.Suivi = &suivi;
    resultat = conversion();
    fermer = suivi.FermetureDemandee();
  }
  if (!resultat.arret) {
    if (services.bilans.Afficher(parent,
                                 {resultat.bilan, etat.NomFichierCible, etat.NomFichierLog}))
      OuvrirJournal(parent->window(), etat.services.fichiers,
                    {etat.NomFichierLog, etat.NomFichierSource, genre.source, genre.filtreTq27});
  } else if (resultat.arret->EstFatal()) {
    const int statut = ArreterSurErreurFatale(etat, *resultat.arret);
    for (QWidget* fenetre : QApplication::topLevelWidgets()) fenetre->hide();
    QCoreApplication::exit(statut);
  } else if (fermer) {
    // The question already said that the target stays as it was.
    parent->window()->close();
  } else {
    etat.services.boite.Afficher(kConversionInterrompue, kTitreProgramme, false);
  }
}

}  // namespace morvalis
