// The plan's widget: the model's picture shown in the widget's size, the wheel, drags and clicks
// given to the model, a click's point told by a signal, and the scale bar's text.
#include "ui/PlanPoints.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "testing/EchantillonsVisionneuse.h"
#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

using test::PositionSurPlan;
using test::Triangle;

// A plan of 300 by 200 pixels showing the triangle's points. The plan keeps a pointer to the
// points, so they are declared before it and destroyed after it.
struct Banc {
  Banc() {
    plan.resize(300, 200);
    plan.Montrer(&points);
  }
  QColor CouleurEn(QPointF position) {
    // The grab paints the widget off screen through paintEvent, so the plan need not be shown
    // first.
    return plan.grab().toImage().pixelColor(position.toPoint());
  }
  void Tourner(QPointF pointeur, int huitiemes) {
    QWheelEvent roue(pointeur, plan.mapToGlobal(pointeur), {}, QPoint(0, huitiemes), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent directly, so the zoom is done when the call returns.
    QApplication::sendEvent(&plan, &roue);
  }
  const PointsDuPlan points = Triangle();
  PlanPoints plan;
};

class EssaiPlanPoints : public QObject {
  Q_OBJECT

 private slots:
  void theModelHasTheWidgetsSize() {
    Banc banc;
    // The plan was never shown, so no resizeEvent has come: the size reached the model through
    // Montrer.
    QCOMPARE(banc.plan.Modele().Largeur(), 300);
    QCOMPARE(banc.plan.Modele().Hauteur(), 200);
    for (const PointPlan& point : banc.points.points)
      QVERIFY(QRectF(banc.plan.rect()).contains(PositionSurPlan(banc.plan, point.est, point.nord)));
  }

  void eachKindInItsColour() {
    Banc banc;
    for (const PointPlan& point : banc.points.points)
      QCOMPARE(banc.CouleurEn(PositionSurPlan(banc.plan, point.est, point.nord)),
               PlanPoints::Couleur(point.etat));
    // Ground between the points keeps the white background.
    QCOMPARE(banc.CouleurEn(PositionSurPlan(banc.plan, 2567450, 118250)), QColor(Qt::white));
    QVERIFY(PlanPoints::Couleur(EtatPoint::AvecMessages) == QColor(0xD0, 0x10, 0x10));
  }

  void aClickPicksTheNearestPoint() {
    Banc banc;
    QSignalSpy choisis(&banc.plan, &PlanPoints::PointChoisi);
    const QPointF messages = PositionSurPlan(banc.plan, 2567500, 118200);
    // Clicked 2 pixels right and 2 down, some 2.8 pixels off the point, which must still be
    // picked.
    QTest::mouseClick(&banc.plan, Qt::LeftButton, {}, (messages + QPointF(2, 2)).toPoint());
    QCOMPARE(choisis.count(), 1);
    // The first argument of the first signal is the point's source line.
    QCOMPARE(choisis.front().front().toLongLong(), 2);
    // A click on empty ground emits nothing, so the count stays at 1.
    QTest::mouseClick(&banc.plan, Qt::LeftButton, {},
                      PositionSurPlan(banc.plan, 2567450, 118250).toPoint());
    QCOMPARE(choisis.count(), 1);
  }

  void dragPansAndPicksNothing() {
    Banc banc;
    banc.plan.show();
    QSignalSpy choisis(&banc.plan, &PlanPoints::PointChoisi);
    const QPointF depart = PositionSurPlan(banc.plan, 2567400, 118200);
    QTest::mousePress(&banc.plan, Qt::LeftButton, {}, depart.toPoint());
    // Both ends of the drag are rounded to whole pixels, but the offsets are whole numbers: a
    // start at 70.4 is pressed at 70 and released at 110, still 40 apart. That is why the
    // tolerance below can be so small.
    QTest::mouseMove(&banc.plan, (depart + QPointF(20, 10)).toPoint());
    QTest::mouseMove(&banc.plan, (depart + QPointF(40, 30)).toPoint());
    QTest::mouseRelease(&banc.plan, Qt::LeftButton, {}, (depart + QPointF(40, 30)).toPoint());
    QCOMPARE(choisis.count(), 0);
    // The ground follows the pointer.
    const QPointF ecart = PositionSurPlan(banc.plan, 2567400, 118200) - (depart + QPointF(40, 30));
    QVERIFY(qAbs(ecart.x()) < 1e-6 && qAbs(ecart.y()) < 1e-6);
  }

  // 120 eighths of a degree make a notch.
  void wheelZoomsAboutThePointer() {
    Banc banc;
    const double avant = banc.plan.Modele().MetresParPixel();
    const QPointF pointeur(70, 50);
    // The ground under the pointer, taken before the zoom, must be found there again after it.
    const PositionTerrain terrain = banc.plan.Modele().VersTerrain({pointeur.x(), pointeur.y()});
    // 240 eighths are two notches of 1.25 each, so a pixel covers 1.5625 times less ground.
    banc.Tourner(pointeur, 240);
    QVERIFY(qAbs(banc.plan.Modele().MetresParPixel() - avant / (1.25 * 1.25)) < 1e-9);
    const PositionTerrain apres = banc.plan.Modele().VersTerrain({pointeur.x(), pointeur.y()});
    QVERIFY(qAbs(apres.est - terrain.est) < 1e-6 && qAbs(apres.nord - terrain.nord) < 1e-6);
    // Showing every point again brings back the scale that Montrer had chosen.
    banc.plan.VoirTout();
    QCOMPARE(banc.plan.Modele().MetresParPixel(), avant);
  }

  // The model gives the round length; the widget writes it the way of the user's language.
  void roundScaleBars_data() {
    QTest::addColumn<double>("metresParPixel");
    QTest::addColumn<QString>("texte");
    QTest::newRow("100 m") << 1.0 << "100 m";
    // 20 m at 0.3 m a pixel is a bar of about 67 pixels, where 50 m would take 167.
    QTest::newRow("20 m") << 0.3 << "20 m";
    QTest::newRow("50 m") << 0.45 << "50 m";
    QTest::newRow("2 km") << 25.0 << "2 km";
    QTest::newRow("1 m") << 0.01 << "1 m";
    // The expected text has a point as its decimal sign, so this row relies on a default locale
    // that writes one.
    QTest::newRow("décimales") << 0.001 << "0.1 m";
  }

  void roundScaleBars() {
    QFETCH(double, metresParPixel);
    QFETCH(QString, texte);
    // No widget is needed here: the length comes from the model's function and the text from
    // TexteBarre.
    QCOMPARE(TexteBarre(ChoisirBarreEchelle(metresParPixel, ModelePlan::kLongueurBarre)), texte);
  }
};

}  // namespace
}  // namespace morvalis

// Supplies the QApplication that widgets need before any of them is built.
QTEST_MAIN(morvalis::EssaiPlanPoints)
#include "PlanPoints_test.moc"
