// The source's points for the plan: their coordinates by format, their kind from the log and
// the run's topic filter, and the lines that have no place.
#include "ui/logique/PointsDuPlan.h"

#include <QTest>

#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

// A .ptp or .ptv line of the topic with Y and X in their columns (33-43 and 45-55).
std::string LignePtp(const std::string& theme, const std::string& est, const std::string& nord) {
  std::string ligne(87, ' ');
  ligne.replace(0, theme.size(), theme);
  ligne.replace(32 + 11 - est.size(), est.size(), est);
  ligne.replace(44 + 11 - nord.size(), nord.size(), nord);
  return ligne;
}

// A DC line with Y and X in columns 25-34 and 35-44.
std::string LignePts(const std::string& est, const std::string& nord) {
  std::string ligne(73, ' ');
  ligne.replace(24 + 10 - est.size(), est.size(), est);
  ligne.replace(34 + 10 - nord.size(), nord.size(), nord);
  return ligne;
}

const std::string kEnTete =
    "Traduction\r\n18-Dec-2026, 09:30:05\r\nFichier source:\r\ns\r\nFichier cible:\r\nc\r\n";

struct Banc {
  Banc(const std::string& source, const std::string& messages) {
    test::EcrireFichier(dossier.Chemin("source"), source);
    test::EcrireFichier(dossier.Chemin("source.log"), kEnTete + messages);
    [[maybe_unused]] const bool lu = journal.Charger(systeme, dossier.Chemin("source.log"));
  }
  bool Lire(GenreFormat format, bool filtreTq27) {
    return LirePointsDuPlan(systeme, dossier.Chemin("source"), format, filtreTq27, journal, points);
  }
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  JournalConversion journal;
  PointsDuPlan points;
};

QString Decrire(const PointsDuPlan& points) {
  QStringList points_;
  for (const PointPlan& point : points.points)
    points_ << QStringLiteral("%1:%2,%3:%4")
                   .arg(point.ligne)
                   .arg(point.est, 0, 'f', 3)
                   .arg(point.nord, 0, 'f', 3)
                   .arg(static_cast<int>(point.etat));
  return points_.join(u' ') + QStringLiteral(" / %1").arg(points.illisibles);
}

class EssaiPointsDuPlan : public QObject {
  Q_OBJECT

 private slots:
  void kindsOfPoints_data() {
    QTest::addColumn<bool>("filtreTq27");
    QTest::addColumn<QString>("points");
    // Line 3 has messages, line 4 no readable X, line 6 is empty; kinds: 0 written, 1 with
    // messages, 2 left out by the topic filter.
    QTest::newRow("vers .ptv") << false
                               << "1:2567412.118,118203.457:0 2:2567530.904,118377.215:0 "
                                  "3:2567288.461,118146.030:1 5:2567702.350,118512.668:0 / 2";
    QTest::newRow("vers .ptm") << true
                               << "1:2567412.118,118203.457:0 2:2567530.904,118377.215:2 "
                                  "3:2567288.461,118146.030:1 5:2567702.350,118512.668:2 / 2";
  }

  void kindsOfPoints() {
    QFETCH(bool, filtreTq27);
    QFETCH(QString, points);
    const std::string source = LignePtp("01", "2567412.118", "118203.457") + "\r\n" +
                               LignePtp("71", "2567530.904", "118377.215") + "\r\n" +
                               LignePtp("71", "2567288.461", "118146.030") + "\r\n" +
                               LignePtp("01", "2567811.072", "") + "\r\n" +
                               LignePtp("  ", "2567702.350", "118512.668") + "\r\n\r\n";
    Banc banc(source, "LECTURE: ligne 3: x\r\nligne\r\nLECTURE: ligne 4: y\r\nligne\r\n");
    QVERIFY(banc.Lire(GenreFormat::Ptp, filtreTq27));
    QCOMPARE(Decrire(banc.points), points);
  }

  // Lone LF and lone CR end lines as in the run, so the numbers match the log's.
  void dcColumnsAndLineEnds() {
    const std::string source = LignePts("567412.118", "118203.457") + "\n" +
                               LignePts("567530.904", "118377.215") + "\r" +
                               LignePts("567288.461", "118146.030");
    Banc banc(source, "LECTURE: ligne 2: x\r\nligne\r\n");
    QVERIFY(banc.Lire(GenreFormat::Pts, false));
    QCOMPARE(Decrire(banc.points), QStringLiteral("1:567412.118,118203.457:0 "
                                                  "2:567530.904,118377.215:1 "
                                                  "3:567288.461,118146.030:0 / 0"));
    // The same lines read as .ptp: their columns 33 to 55 hold no coordinates.
    QVERIFY(banc.Lire(GenreFormat::Ptp, false));
    QCOMPARE(Decrire(banc.points), QStringLiteral(" / 3"));
  }

  void aMissingSourceIsNotRead() {
    Banc banc("", "");
    QVERIFY(!LirePointsDuPlan(banc.systeme, banc.dossier.Chemin("absente"), GenreFormat::Ptv,
                              false, banc.journal, banc.points));
    QVERIFY(banc.points.points.empty());
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiPointsDuPlan)
#include "PointsDuPlan_test.moc"
