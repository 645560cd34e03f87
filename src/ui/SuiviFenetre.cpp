#include "ui/SuiviFenetre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "shell/ArretFatal.h"
#include "shell/Version.h"
#include "ui/TexteFenetre.h"
#include "ui/frmBilan.h"
#include "ui/frmJournal.h"

namespace morvalis {

SuiviFenetre::SuiviFenetre(QWidget* parent, std::chrono::milliseconds delai, const EtatGlobal& etat)
    : fenetre_(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      texte_(Nommer(new QLabel(&fenetre_), "lblProgression")),
      delai_(delai),
      nomCible_(etat.NomFichierCible),
      nomJournal_(etat.NomFichierLog) {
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

bool SuiviFenetre::AfficherBilan(std::string_view texte) {
  const auto lignes = LignesDuBilan(texte);
  if (!lignes) return false;
  journalDemande_ =
      morvalis::AfficherBilan(fenetre_.parentWidget(), {*lignes, nomCible_, nomJournal_});
  return true;
}

std::optional<BilanConversion> LignesDuBilan(std::string_view texte) {
  BilanConversion lignes;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    const std::size_t fin = texte.find("\r\n");
    const bool derniere = i + 1 == lignes.size();
    if (derniere != (fin == std::string_view::npos)) return std::nullopt;
    lignes[i] = texte.substr(0, fin);
    if (!derniere) texte.remove_prefix(fin + 2);
  }
  return lignes;
}

void ExecuterAvecSuivi(EtatGlobal& etat, QWidget* parent, std::chrono::milliseconds delai,
                       GenreConversion genre,
                       const std::function<ResultatConversion()>& conversion) {
  ResultatConversion resultat;
  bool journalDemande = false;
  {
    SuiviFenetre suivi(parent, delai, etat);
    struct Retrait {
      EtatGlobal& etat;
      ~Retrait() { etat.Suivi = nullptr; }
    } retrait{etat};
    etat.Suivi = &suivi;
    resultat = conversion();
    // Shown while the run still knows of its observer, which takes the statistics to its box.
    if (!resultat.arret) {
      const auto& bilan = resultat.bilan;
      etat.services.boite.Afficher(
          bilan[0] + "\r\n" + bilan[1] + "\r\n" + bilan[2] + "\r\n" + bilan[3], kTitreProgramme,
          false);
    }
    journalDemande = suivi.JournalDemande();
  }
  if (resultat.arret && resultat.arret->EstFatal()) {
    const int statut = ArreterSurErreurFatale(etat, *resultat.arret);
    for (QWidget* fenetre : QApplication::topLevelWidgets()) fenetre->hide();
    QCoreApplication::exit(statut);
  }
  if (journalDemande)
    OuvrirJournal(parent->window(), etat.services.fichiers,
                  {etat.NomFichierLog, etat.NomFichierSource, genre.source, genre.filtreTq27});
}

}  // namespace morvalis
