#include "ui/SuiviFenetre.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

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

void SuiviFenetre::Avancer(std::int64_t lignesLues) {
  if (fenetre_.isHidden() && duree_.elapsed() < delai_.count()) return;
  texte_->setText(QStringLiteral("Conversion en cours : %L1 ligne(s) lues")
                      .arg(static_cast<qlonglong>(lignesLues)));
  fenetre_.show();
  QCoreApplication::processEvents();
}

void SuiviFenetre::TerminerLecture() { fenetre_.hide(); }

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, std::chrono::milliseconds delai,
                       const std::function<void()>& conversion) {
  SuiviFenetre suivi(parent, delai);
  struct Retrait {
    EtatGlobal& etat;
    ~Retrait() { etat.Suivi = nullptr; }
  } retrait{etat};
  etat.Suivi = &suivi;
  conversion();
}

}  // namespace morvalis
