#include "ui/SuiviFenetre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/TexteFenetre.h"
#include "ui/frmJournal.h"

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
  texte_->setText(QStringLiteral("Conversion en cours : %1 ligne(s) lues")
                      .arg(NombreAffiche(avancee.lignesLues)));
  fenetre_.show();
  QCoreApplication::processEvents();
  return true;
}

void SuiviFenetre::TerminerLecture() { fenetre_.hide(); }

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, const ServicesFenetre& services,
                       GenreConversion genre,
                       const std::function<ResultatConversion()>& conversion) {
  ResultatConversion resultat;
  {
    SuiviFenetre suivi(parent, services.delaiSuivi);
    struct Retrait {
      EtatGlobal& etat;
      ~Retrait() { etat.Suivi = nullptr; }
    } retrait{etat};
    etat.Suivi = &suivi;
    resultat = conversion();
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
  }
}

}  // namespace morvalis
