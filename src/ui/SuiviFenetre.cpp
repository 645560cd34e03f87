#include "ui/SuiviFenetre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

SuiviFenetre::SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai)
    : fenetre_(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      texte_(Nommer(new QLabel(&fenetre_), "lblProgression")),
      delai_(delai) {
  fenetre_.setObjectName(QStringLiteral("frmProgression"));
  fenetre_.setWindowTitle(QString::fromUtf8(kTitreProgramme.data(), kTitreProgramme.size()));
  fenetre_.setWindowModality(Qt::ApplicationModal);
  auto* barre = new QProgressBar(&fenetre_);
  // No end is known in advance: the bar only shows that the run goes on.
  barre->setRange(0, 0);
  auto* colonne = new QVBoxLayout(&fenetre_);
  colonne->addWidget(texte_);
  colonne->addWidget(barre);
  fenetre_.setMinimumWidth(360);
  duree_.start();
}

bool SuiviFenetre::Avancer(const AvanceeConversion& avancee) {
  if (fenetre_.isHidden() && duree_.elapsed() < delai_.count()) return true;
  texte_->setText(QStringLiteral("Conversion en cours : %L1 ligne(s) lues")
                      .arg(static_cast<qlonglong>(avancee.lignesLues)));
  fenetre_.show();
  QCoreApplication::processEvents();
  return true;
}

void SuiviFenetre::TerminerLecture() { fenetre_.hide(); }

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, std::chrono::milliseconds delai,
                       const std::function<ResultatConversion()>& conversion) {
  ResultatConversion resultat;
  {
    SuiviFenetre suivi(parent, delai);
    struct Retrait {
      EtatGlobal& etat;
      ~Retrait() { etat.Suivi = nullptr; }
    } retrait{etat};
    etat.Suivi = &suivi;
    resultat = conversion();
  }
  if (!resultat.arret) {
    const auto& bilan = resultat.bilan;
    etat.services.boite.Afficher(
        bilan[0] + "\r\n" + bilan[1] + "\r\n" + bilan[2] + "\r\n" + bilan[3], kTitreProgramme,
        false);
  } else if (resultat.arret->EstFatal()) {
    const int statut = ArreterSurErreurFatale(etat, *resultat.arret);
    for (QWidget* fenetre : QApplication::topLevelWidgets()) fenetre->hide();
    QCoreApplication::exit(statut);
  }
}

}  // namespace morvalis
