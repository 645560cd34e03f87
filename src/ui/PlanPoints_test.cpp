// The plan: where points fall, their colours close up and thinned out, the point a click picks,
// wheel zoom about the pointer, drag to pan, and the scale bar.
#include "ui/PlanPoints.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace morvalis {
namespace {

// Three points in a triangle, one of each kind, 100 m apart.
PointsDuPlan Triangle() {
  PointsDuPlan points;
  points.points = {{2567400, 118200, 1, EtatPoint::Ecrit},
                   {2567500, 118200, 2, EtatPoint::AvecMessages},
                   {2567400, 118300, 3, EtatPoint::Ignore}};
  return points;
}

QColor CouleurEn(PlanPoints& plan, QPointF position) {
  return plan.grab().toImage().pixelColor(position.toPoint());
}

class EssaiPlanPoints : public QObject {
  Q_OBJECT

 private slots:
  void eastRightNorthUpSameScale() {
    const PointsDuPlan points = Triangle();
    PlanPoints plan;
    plan.resize(300, 200);
    plan.Montrer(&points);
    const QPointF origine = plan.VersEcran(2567400, 118200);
    const QPointF est = plan.VersEcran(2567500, 118200);
    const QPointF nord = plan.VersEcran(2567400, 118300);
    QVERIFY(est.x() > origine.x());
    QCOMPARE(est.y(), origine.y());
    QVERIFY(nord.y() < origine.y());
    QCOMPARE(nord.x(), origine.x());
    QCOMPARE(est.x() - origine.x(), origine.y() - nord.y());
    // Everything in view, within the margins.
    for (const QPointF& p : {origine, est, nord}) QVERIFY(QRectF(plan.rect()).contains(p));
    // The scale bar, bottom left, leaves them uncovered.
    QVERIFY(origine.y() < plan.height() - 30);
    const QPointF terrain = plan.VersTerrain(est);
    QVERIFY(qAbs(terrain.x() - 2567500) < 1e-6 && qAbs(terrain.y() - 118200) < 1e-6);
  }

  void eachKindInItsColour() {
    const PointsDuPlan points = Triangle();
    PlanPoints plan;
    plan.resize(300, 200);
    plan.Montrer(&points);
    for (const PointPlan& point : points.points)
      QCOMPARE(CouleurEn(plan, plan.VersEcran(point.est, point.nord)),
               PlanPoints::Couleur(point.etat));
    QCOMPARE(CouleurEn(plan, plan.VersEcran(2567450, 118250)), QColor(Qt::white));
    QVERIFY(PlanPoints::Couleur(EtatPoint::AvecMessages) == QColor(0xD0, 0x10, 0x10));
  }

  // Far out, many points share a pixel: the one with messages shows, then a written one.
  void thinnedOutThePointWithMessagesShows() {
    PointsDuPlan points;
    for (int i = 0; i < 200; ++i)
      for (int j = 0; j < 150; ++j)
        points.points.push_back({2567000.0 + i, 118000.0 + j, i * 150 + j + 1,
                                 j % 2 == 0 ? EtatPoint::Ignore : EtatPoint::Ecrit});
    points.points.push_back({2567100.25, 118075.25, 999999, EtatPoint::AvecMessages});
    QVERIFY(points.points.size() > PlanPoints::kPointsDessines);
    PlanPoints plan;
    plan.resize(120, 100);
    plan.Montrer(&points);
    QVERIFY(plan.MetresParPixel() > 1);
    const QImage image = plan.grab().toImage();
    QCOMPARE(image.pixelColor(plan.VersEcran(2567100.25, 118075.25).toPoint()),
             PlanPoints::Couleur(EtatPoint::AvecMessages));
    QCOMPARE(image.pixelColor(plan.VersEcran(2567010, 118010).toPoint()),
             PlanPoints::Couleur(EtatPoint::Ecrit));
  }

  void aClickPicksTheNearestPoint() {
    const PointsDuPlan points = Triangle();
    PlanPoints plan;
    plan.resize(300, 200);
    plan.Montrer(&points);
    QSignalSpy choisis(&plan, &PlanPoints::PointChoisi);
    const QPointF messages = plan.VersEcran(2567500, 118200);
    QCOMPARE(plan.PointSous(messages + QPointF(3, -2))->ligne, 2);
    QVERIFY(plan.PointSous(plan.VersEcran(2567450, 118250)) == nullptr);
    QTest::mouseClick(&plan, Qt::LeftButton, {}, (messages + QPointF(2, 2)).toPoint());
    QCOMPARE(choisis.count(), 1);
    QCOMPARE(choisis.front().front().toLongLong(), 2);
    QTest::mouseClick(&plan, Qt::LeftButton, {}, plan.VersEcran(2567450, 118250).toPoint());
    QCOMPARE(choisis.count(), 1);
  }

  void dragPansAndPicksNothing() {
    const PointsDuPlan points = Triangle();
    PlanPoints plan;
    plan.resize(300, 200);
    plan.Montrer(&points);
    plan.show();
    QSignalSpy choisis(&plan, &PlanPoints::PointChoisi);
    const QPointF depart = plan.VersEcran(2567400, 118200);
    QTest::mousePress(&plan, Qt::LeftButton, {}, depart.toPoint());
    QTest::mouseMove(&plan, (depart + QPointF(20, 10)).toPoint());
    QTest::mouseMove(&plan, (depart + QPointF(40, 30)).toPoint());
    QTest::mouseRelease(&plan, Qt::LeftButton, {}, (depart + QPointF(40, 30)).toPoint());
    QCOMPARE(choisis.count(), 0);
    // The ground follows the pointer.
    const QPointF ecart = plan.VersEcran(2567400, 118200) - (depart + QPointF(40, 30));
    QVERIFY(qAbs(ecart.x()) < 1e-6 && qAbs(ecart.y()) < 1e-6);
  }

  void wheelZoomsAboutThePointer() {
    const PointsDuPlan points = Triangle();
    PlanPoints plan;
    plan.resize(300, 200);
    plan.Montrer(&points);
    const double avant = plan.MetresParPixel();
    const QPointF pointeur(70, 50);
    const QPointF terrain = plan.VersTerrain(pointeur);
    QWheelEvent roue(pointeur, plan.mapToGlobal(pointeur), {}, QPoint(0, 240), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plan, &roue);
    QVERIFY(qAbs(plan.MetresParPixel() - avant / (1.25 * 1.25)) < 1e-9);
    const QPointF apres = plan.VersTerrain(pointeur);
    QVERIFY(qAbs(apres.x() - terrain.x()) < 1e-6 && qAbs(apres.y() - terrain.y()) < 1e-6);
    plan.VoirTout();
    QCOMPARE(plan.MetresParPixel(), avant);
  }

  // Zoomed in or out as far as the wheel goes, far points lie millions of pixels away: the
  // plan stops at its limits and still draws.
  void zoomStopsAtItsLimits_data() {
    QTest::addColumn<int>("huitiemes");
    QTest::addColumn<double>("limite");
    QTest::newRow("avant") << 120 * 200 << 1e-3;
    QTest::newRow("arrière") << -120 * 200 << 1e5;
  }

  void zoomStopsAtItsLimits() {
    QFETCH(int, huitiemes);
    QFETCH(double, limite);
    PointsDuPlan points = Triangle();
    for (int i = 0; i < 30000; ++i)
      points.points.push_back({2567400.0 + i, 118200, 4 + i, EtatPoint::Ecrit});
    PlanPoints plan;
    plan.resize(300, 200);
    plan.Montrer(&points);
    const QPointF pointeur = plan.VersEcran(2567400, 118200);
    QWheelEvent roue(pointeur, plan.mapToGlobal(pointeur), {}, QPoint(0, huitiemes), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&plan, &roue);
    QCOMPARE(plan.MetresParPixel(), limite);
    QCOMPARE(plan.grab().size(), QSize(300, 200));
  }

  void roundScaleBars_data() {
    QTest::addColumn<double>("metresParPixel");
    QTest::addColumn<double>("metres");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("texte");
    QTest::newRow("100 m") << 1.0 << 100.0 << 100 << "100 m";
    QTest::newRow("20 m") << 0.3 << 20.0 << 67 << "20 m";
    QTest::newRow("50 m") << 0.45 << 50.0 << 111 << "50 m";
    QTest::newRow("2 km") << 25.0 << 2000.0 << 80 << "2 km";
    QTest::newRow("1 m") << 0.01 << 1.0 << 100 << "1 m";
  }

  void roundScaleBars() {
    QFETCH(double, metresParPixel);
    QFETCH(double, metres);
    QFETCH(int, pixels);
    QFETCH(QString, texte);
    const BarreEchelle barre = ChoisirBarreEchelle(metresParPixel, 120);
    QCOMPARE(barre.metres, metres);
    QCOMPARE(barre.pixels, pixels);
    QCOMPARE(barre.texte, texte);
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiPlanPoints)
#include "PlanPoints_test.moc"
