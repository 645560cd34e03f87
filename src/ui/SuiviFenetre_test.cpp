// The progress dialog: when it shows, what it says, and that the state forgets it after the run;
// what follows the run: the statistics box naming the run's files, the log viewer when the box
// asks for it.
#include "ui/SuiviFenetre.h"

#include <QTest>

#include "ui/FenetreDeTest.h"
#include "ui/TexteFenetre.h"
#include "ui/frmBilan.h"
#include "ui/frmJournal.h"

namespace morvalis {
namespace {

QWidget* Progression() {
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre->objectName() == QStringLiteral("frmProgression")) return fenetre;
  return nullptr;
}

const BilanConversion kBilan{"1 a", "2 b", "3 c", "4 d"};

class EssaiSuiviFenetre : public QObject {
  Q_OBJECT

 private slots:
  void shownOnceTheDelayIsOverUntilTheReadingEnds() {
    QWidget parent;
    parent.show();
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0));
    QVERIFY(Progression() != nullptr);
    QVERIFY(!Progression()->isVisible());
    QVERIFY(suivi.Avancer({1234567, 0, 0}));
    QVERIFY(Progression()->isVisible());
    QVERIFY(Progression()->isModal());
    const auto* texte = Progression()->findChild<QLabel*>(QStringLiteral("lblProgression"));
    // Numbers as the statistics box shows them.
    QCOMPARE(texte->text(), QStringLiteral("Conversion en cours : ") +
                                LigneBilanAffichee("1234567 ligne(s) lues"));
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
    t.etat.NomFichierCible = "/tmp/cible.ptv";
    t.etat.NomFichierLog = "/tmp/lot.ptp.log";
    QWidget parent;
    SuiviConversion* pendant = nullptr;
    ExecuterAvecSuivi(t.etat, &parent, t.fenetre, {}, [&] {
      pendant = t.etat.Suivi;
      return ResultatConversion{std::nullopt, kBilan};
    });
    QVERIFY(pendant != nullptr);
    QVERIFY(t.etat.Suivi == nullptr);
    QVERIFY(Progression() == nullptr);
    QCOMPARE(t.bilans.bilans.size(), std::size_t{1});
    const BilanAvecFichiers& bilan = t.bilans.bilans.front().bilan;
    QVERIFY(bilan.lignes == kBilan);
    QCOMPARE(test::Q(bilan.nomCible), QStringLiteral("/tmp/cible.ptv"));
    QCOMPARE(test::Q(bilan.nomJournal), QStringLiteral("/tmp/lot.ptp.log"));
    // The statistics are the statistics box's alone: no message box besides.
    QVERIFY(t.boites.boites.empty());
  }

  void theViewerOpensWhenTheStatisticsBoxAsks_data() {
    QTest::addColumn<bool>("voirJournal");
    QTest::newRow("OK") << false;
    QTest::newRow("Voir le journal") << true;
  }

  void theViewerOpensWhenTheStatisticsBoxAsks() {
    QFETCH(bool, voirJournal);
    test::EtatFenetreDeTest t;
    test::DossierTemporaire dossier;
    t.etat.NomFichierSource = dossier.Chemin("lot.ptp");
    t.etat.NomFichierLog = dossier.Chemin("lot.ptp.log");
    test::EcrireFichier(t.etat.NomFichierLog, "Traduction\r\n");
    t.bilans.voirJournal = voirJournal;
    QWidget principale;
    ExecuterAvecSuivi(t.etat, &principale, t.fenetre, {}, [&] {
      return ResultatConversion{std::nullopt, kBilan};
    });
    auto* journal = principale.findChild<frmJournal*>();
    QCOMPARE(journal != nullptr, voirJournal);
    if (journal != nullptr) QVERIFY(journal->isVisible());
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiSuiviFenetre)
#include "SuiviFenetre_test.moc"
