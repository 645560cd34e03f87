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
    QVERIFY(suivi.Avancer({16384, 0, 0}));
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
    QVERIFY(suivi.Avancer({8192, 0, 0}));
    QVERIFY(!Progression()->isVisible());
  }

  void theStateKnowsTheObserverForTheRunOnlyThenTheStatisticsAreShown() {
    test::EtatFenetreDeTest t;
    QWidget parent;
    SuiviConversion* pendant = nullptr;
    ExecuterAvecSuivi(t.etat, &parent, std::chrono::milliseconds(0), [&] {
      pendant = t.etat.Suivi;
      return ResultatConversion{std::nullopt, {"1 a", "2 b", "3 c", "4 d"}};
    });
    QVERIFY(pendant != nullptr);
    QVERIFY(t.etat.Suivi == nullptr);
    QVERIFY(Progression() == nullptr);
    QCOMPARE(t.boites.boites.size(), std::size_t{1});
    QCOMPARE(t.boites.boites.front().texte, QStringLiteral("1 a\r\n2 b\r\n3 c\r\n4 d"));
    QCOMPARE(t.boites.boites.front().titre, QStringLiteral("Morvalis"));
    QVERIFY(!t.boites.boites.front().iconeCritique);
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiSuiviFenetre)
#include "SuiviFenetre_test.moc"
