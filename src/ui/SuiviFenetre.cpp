#include "ui/SuiviFenetre.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <optional>

#include "io/Windows1252.h"
#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/CadreDialogue.h"
#include "ui/DialoguesQt.h"
#include "ui/TexteFenetre.h"
#include "ui/frmBilanLot.h"
#include "ui/logique/LettresAcces.h"
#include "ui/frmJournal.h"
#include "ui/logique/ExecutionLot.h"

namespace morvalis {

namespace {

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

// Before the dialog shows, the windows are not yet disabled: their input is dropped, as they
// take none during a run, except an Escape, which is the dialog's "Annuler".
class GardeAvantMontre final : public QObject {
 public:
  explicit GardeAvantMontre(std::function<void()> annuler) : annuler_(std::move(annuler)) {}

  bool eventFilter(QObject*, QEvent* evenement) override {
    switch (evenement->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape) annuler_();
        return true;
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
        return true;
      default:
        return false;
    }
  }

 private:
  std::function<void()> annuler_;
};

}  // namespace

SuiviFenetre::SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai)
    : principale_(parent != nullptr ? parent->window() : nullptr),
      fenetre_(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      texte_(Nommer(new QLabel(&fenetre_), "lblProgression")),
      barre_(Nommer(new QProgressBar(&fenetre_), "barProgression")),
      btnAnnuler_(Nommer(new QPushButton(DepuisUtf8(AvecLettresAcces(std::array{kLibelleAnnuler})[0]),
                                         &fenetre_),
                         "btnAnnuler")),
      garde_(std::make_unique<GardeFermeture>([this](QObject* fenetre) { FermetureVue(fenetre); })),
      avantMontre_(std::make_unique<GardeAvantMontre>([this] { DemanderArret(); })),
      logique_(*this, delai) {
  fenetre_.setObjectName(QStringLiteral("frmProgression"));
  fenetre_.setWindowTitle(TitreProgramme());
  barre_->setFormat(QStringLiteral("%p %"));
  ElargirBouton(*btnAnnuler_);
  // Escape as well as the access letter, which the button's own shortcut holds.
  auto* echap = new QAction(&fenetre_);
  echap->setShortcut(Qt::Key_Escape);
  QObject::connect(echap, &QAction::triggered, btnAnnuler_, &QPushButton::click);
  fenetre_.addAction(echap);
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
  QCoreApplication::instance()->installEventFilter(avantMontre_.get());
}

SuiviFenetre::~SuiviFenetre() { Retablir(); }

void SuiviFenetre::Actualiser(const Progression& progression) {
  texte_->setText(DepuisUtf8(TexteProgression(NombreAffiche(progression.lignesLues).toStdString())));
  if (progression.milliemes) {
    barre_->setRange(0, kMilliemes);
    barre_->setValue(*progression.milliemes);
  } else {
    barre_->setRange(0, 0);
  }
}

void SuiviFenetre::TraiterEvenements() { QCoreApplication::processEvents(); }

bool SuiviFenetre::Confirmer(std::string_view question) {
  return PoserQuestion(&fenetre_, TitreProgramme(), DepuisUtf8(question));
}

void SuiviFenetre::Cacher() {
  fenetre_.hide();
  Retablir();
}

// Not modal: the system does not hand the close of a window under a modal dialog to it, and the
// main window is to ask before it closes. The other windows are disabled instead.
void SuiviFenetre::Montrer() {
  avantMontre_.reset();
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
  logique_.DemanderArret();
  btnAnnuler_->setEnabled(false);
}

void SuiviFenetre::FermetureVue(QObject* fenetre) {
  // The dialog's own close box, where a window manager gives it one, is its "Annuler".
  if (fenetre == &fenetre_) return DemanderArret();
  logique_.DemanderFermeture();
  if (logique_.ArretDemande()) btnAnnuler_->setEnabled(false);
}

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       const ConversionDemandee& demande) {
  ExecuterAvecSuivi(etat, parent, services, demande,
                    [&] { return ExecuterConversionDemandee(etat, demande); });
}

namespace {

// What the windows do after a run that did not end in its statistics: the fatal stop, or the
// close of the main window the user asked for.
void TerminerSurArret(EtatGlobal& etat, QWidget* parent, IssueExecution issue,
                      const ResultatConversion& resultat) {
  if (issue == IssueExecution::ErreurFatale) {
    const int statut = ArreterSurErreurFatale(etat, *resultat.arret);
    for (QWidget* fenetre : QApplication::topLevelWidgets()) fenetre->hide();
    QCoreApplication::exit(statut);
  } else if (issue == IssueExecution::FermerFenetre) {
    // The question already said that the target stays as it was.
    parent->window()->close();
  }
}

}  // namespace

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       const ConversionDemandee& demande,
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
  switch (const IssueExecution issue = IssueDe(resultat, fermer)) {
    case IssueExecution::Bilan:
      if (services.bilans.Afficher(parent,
                                   {resultat.bilan, etat.NomFichierCible, etat.NomFichierLog}))
        OuvrirJournal(parent->window(), etat.services.fichiers, services.dialogues,
                      {etat.NomFichierLog, etat.NomFichierSource, demande.source,
                       demande.FiltreTq27()});
      break;
    case IssueExecution::Interrompue:
      etat.services.boite.Afficher(kConversionInterrompue, kTitreProgramme, false);
      break;
    case IssueExecution::ErreurFatale:
    case IssueExecution::FermerFenetre:
      TerminerSurArret(etat, parent, issue, resultat);
      break;
  }
}

frmBilanLot* ExecuterLotAvecSuivi(EtatGlobal& etat, QWidget* parent,
                                  const ServicesFenetre& services, const PlanLot& plan,
                                  const ConversionDemandee& options) {
  std::optional<ExecutionLot> execution;
  bool fermer = false;
  {
    SuiviFenetre suivi(parent, services.delaiSuivi);
    execution.emplace(ExecuterLot(etat, suivi, plan, options));
    fermer = suivi.FermetureDemandee();
  }
  switch (const IssueExecution issue = IssueDe(execution->dernier, fermer)) {
    case IssueExecution::Bilan:
    case IssueExecution::Interrompue: {
      auto* bilan = new frmBilanLot(execution->bilan, plan, etat.services.fichiers,
                                    services.dialogues, parent->window());
      bilan->show();
      return bilan;
    }
    case IssueExecution::ErreurFatale:
    case IssueExecution::FermerFenetre:
      TerminerSurArret(etat, parent, issue, execution->dernier);
      break;
  }
  return nullptr;
}

}  // namespace morvalis
