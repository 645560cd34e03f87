// Benchmarks of the log and plan viewer on a million source lines: reading the log, filtering
// and searching its rows, reading the source's points, drawing the whole plan, picking a point.
// Not a test: run build/src/ui/morvalis_visionneuse_bench (QT_QPA_PLATFORM=offscreen).
#include <QTest>

#include "io/SystemeFichiersSysteme.h"
#include "ui/FenetreDeTest.h"
#include "ui/ModeleJournal.h"
#include "ui/PlanPoints.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {
namespace {

// Being constexpr, it can stand in std::size_t{...} in the checks below without a narrowing error.
constexpr int kLignesSource = 1'000'000;

// Three decimals are fixed, so a value takes the same number of characters as others of its
// magnitude, as the column layout below expects.
std::string Nombre(double valeur) { return QString::number(valeur, 'f', 3).toStdString(); }

// A source of a million .ptp lines spread over 20 km, and its log: every third line refused
// with two messages, then copied; about 1.7 million log lines in all.
struct Fichiers {
  Fichiers() {
    std::string source;
    std::string journal =
        "Traduction de fichier de point de Prec/Fiab en Valeur\r\n18-Dec-2026, 09:30:05\r\n"
        "Fichier source:\r\nlot.ptp\r\nFichier cible:\r\nlot.ptv\r\n";
    // The counter is 64 bits wide for the products below: 1,000,000 * 104729 would overflow 32
    // bits.
    for (std::int64_t i = 1; i <= kLignesSource; ++i) {
      std::string ligne(87, ' ');
      ligne.replace(0, 2, "01");
      const std::string est = Nombre(2560000 + (i * 7919 % 20000) + (i % 1000) / 1000.0);
      const std::string nord = Nombre(110000 + (i * 104729 % 20000) + (i % 997) / 1000.0);
      // Coordinates are right-aligned by their end offset. For i = 1 the east is 2560000 + 7919 +
      // 0.001, "2567919.001": 11 characters at offsets 32 to 42. The north, "114729.001", takes 10
      // characters at offsets 45 to 54. The replaced and inserted lengths are equal, so the line
      // stays 87 characters long.
      ligne.replace(43 - est.size(), est.size(), est);
      ligne.replace(55 - nord.size(), nord.size(), nord);
      source += ligne + "\r\n";
      // The refused lines are 3, 6, and so on up to 999999, which makes 333333 of them.
      if (i % 3 != 0) continue;
      const std::string reference = "ligne " + std::to_string(i) + ": ";
      // \xE9 is the é of Windows-1252, one byte.
      journal += "LECTURE: " + reference + "Le num\xE9ro de commune: '0401' n'est pas valide\r\n";
      journal += "LECTURE: " + reference + "La nature: '7' n'est pas valide\r\n";
      journal += ligne + "\r\n";
    }
    journal += "1000000 ligne(s) lues dans le fichier source\r\n";
    test::EcrireFichier(dossier.Chemin("lot.ptp"), source);
    test::EcrireFichier(dossier.Chemin("lot.ptp.log"), journal);
  }
  test::DossierTemporaire dossier;
};

class BancVisionneuse : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before the benchmarks, so building the files is not timed. The log is loaded
  // before the points because reading the points takes it as input.
  void initTestCase() {
    fichiers_ = std::make_unique<Fichiers>();
    QVERIFY(journal_.Charger(systeme_, fichiers_->dossier.Chemin("lot.ptp.log")));
    QVERIFY(LirePointsDuPlan(systeme_, fichiers_->dossier.Chemin("lot.ptp"), GenreFormat::Ptp,
                             false, journal_, points_));
    QCOMPARE(points_.points.size(), std::size_t{kLignesSource});
  }

  void lireLeJournal() {
    JournalConversion journal;
    QBENCHMARK { QVERIFY(journal.Charger(systeme_, fichiers_->dossier.Chemin("lot.ptp.log"))); }
    // One entry per refused line, although each has two messages: 1000000 / 3 gives 333333.
    QCOMPARE(journal.Entrees().size(), std::size_t{kLignesSource / 3});
  }

  void filtrerParGenre() {
    ModeleJournal modele;
    modele.Montrer(&journal_);
    QBENCHMARK { modele.Filtrer(false, true, QString()); }
  }

  void rechercherUnTexte() {
    ModeleJournal modele;
    modele.Montrer(&journal_);
    // 999999 is a multiple of 3, the last refused line, so the search has exactly one row to find.
    QBENCHMARK { modele.Filtrer(true, true, QStringLiteral("ligne 999999:")); }
    QCOMPARE(modele.rowCount(), 1);
  }

  void lireLesPoints() {
    PointsDuPlan points;
    QBENCHMARK {
      QVERIFY(LirePointsDuPlan(systeme_, fichiers_->dossier.Chemin("lot.ptp"), GenreFormat::Ptp,
                               false, journal_, points));
    }
  }

  void dessinerToutLePlan() {
    PlanPoints plan;
    plan.resize(900, 600);
    plan.Montrer(&points_);
    // The view is fitted again in each round, and grab renders the widget without it being shown.
    QBENCHMARK {
      plan.VoirTout();
      static_cast<void>(plan.grab());
    }
  }

  void choisirUnPoint() {
    PlanPoints plan;
    plan.resize(900, 600);
    plan.Montrer(&points_);
    // The position is the middle of the 900 by 600 widget.
    QBENCHMARK { static_cast<void>(plan.Modele().PointSous({450, 300})); }
  }

 private:
  SystemeFichiersSysteme systeme_;
  std::unique_ptr<Fichiers> fichiers_;
  JournalConversion journal_;
  PointsDuPlan points_;
};

}  // namespace
}  // namespace morvalis

// The class is named with its namespace because the macro stands outside it.
QTEST_MAIN(morvalis::BancVisionneuse)
#include "VisionneuseJournal_bench.moc"
