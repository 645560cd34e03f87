// The progress dialog: when it shows, what it says, and that the state forgets it after the run.
#include "ui/SuiviFenetre.h"

#include <QTest>

#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

QWidget* Progression() {
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre->objectName() == QStringLiteral("frmProgression")) return fenetre;
  return nullptr;
}

class EssaiSuiviFenetre : public QObject {
  Q_OBJECT

 private slots:
  void shownOnceTheDelayIsOverUntilTheReadingEnds() {
    QWidget parent;
    parent.show();
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0));
    QVERIFY(Progression() != nullptr);
    QVERIFY(!Progression()->isVisible());
    suivi.Avancer(16384);
    QVERIFY(Progression()->isVisible());
    QVERIFY(Progression()->isModal());
    const auto* texte = Progression()->findChild<QLabel*>(QStringLiteral("lblProgression"));
    QCOMPARE(texte->text(), QStringLiteral("Conversion en cours : %L1 ligne(s) lues").arg(16384));
    suivi.TerminerLecture();
    QVERIFY(!Progression()->isVisible());
  }

  void shortRunsShowNothing() {
    QWidget parent;
    SuiviFenetre suivi(&parent, std::chrono::hours(1));
    suivi.Avancer(8192);
    QVERIFY(!Progression()->isVisible());
  }

  void theStateKnowsTheObserverForTheRunOnly() {
    test::EtatFenetreDeTest t;
    QWidget parent;
    SuiviConversion* pendant = nullptr;
    ExecuterAvecSuivi(t.etat, &parent, std::chrono::milliseconds(0),
                      [&] { pendant = t.etat.Suivi; });
    QVERIFY(pendant != nullptr);
    QVERIFY(t.etat.Suivi == nullptr);
    // A fatal stop leaves by an exception in the tests: the observer goes all the same.
    QVERIFY_THROWS_EXCEPTION(test::FinDemandee,
                             ExecuterAvecSuivi(t.etat, &parent, std::chrono::milliseconds(0),
                                               [&] { t.fin.Terminer(1); }));
    QVERIFY(t.etat.Suivi == nullptr);
    QVERIFY(Progression() == nullptr);
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiSuiviFenetre)
#include "SuiviFenetre_test.moc"
