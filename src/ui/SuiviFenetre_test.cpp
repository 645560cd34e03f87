// The progress dialog: when it shows, what it says, and that the state forgets it after the run;
// the statistics of a window run in their own box, and the log viewer after the run.
#include "ui/SuiviFenetre.h"

#include <QMessageBox>
#include <QTest>

#include "io/Windows1252.h"
#include "ui/DialoguesQt.h"
#include "ui/FenetreDeTest.h"
#include "ui/TexteFenetre.h"
#include "ui/frmBilan.h"
#include "ui/frmJournal.h"

namespace morvalis {
namespace {

using test::Repondeur;

QWidget* Progression() {
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre->objectName() == QStringLiteral("frmProgression")) return fenetre;
  return nullptr;
}

constexpr TexteAnsi kBilan{
    "36 ligne(s) lues dans le fichier source\r\n0 ligne(s) ignorée(s) lors de la conversion\r\n"
    "4 erreur(s) constatée(s) lors de la lecture du fichier source\r\n"
    "3 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"};

class EssaiSuiviFenetre : public QObject {
  Q_OBJECT

 private slots:
  void shownOnceTheDelayIsOverUntilTheReadingEnds() {
    test::EtatFenetreDeTest t;
    QWidget parent;
    parent.show();
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0), t.etat);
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
    test::EtatFenetreDeTest t;
    QWidget parent;
    SuiviFenetre suivi(&parent, std::chrono::hours(1), t.etat);
    QVERIFY(suivi.Avancer({8192, 0, 0}));
    QVERIFY(!Progression()->isVisible());
  }

  void theStateKnowsTheObserverForTheRunOnlyThenTheStatisticsAreShown() {
    test::EtatFenetreDeTest t;
    QWidget parent;
    SuiviConversion* pendant = nullptr;
    ExecuterAvecSuivi(t.etat, &parent, std::chrono::milliseconds(0), {}, [&] {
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

  void statisticsSplitFromTheEnginesText_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("lignes");
    QTest::newRow("quatre lignes") << "a\r\nb\r\nc\r\nd" << 4;
    QTest::newRow("quatre lignes vides") << "\r\n\r\n\r\n" << 4;
    QTest::newRow("trois") << "a\r\nb\r\nc" << 0;
    QTest::newRow("cinq") << "a\r\nb\r\nc\r\nd\r\ne" << 0;
    QTest::newRow("fin de ligne après la quatrième") << "a\r\nb\r\nc\r\nd\r\n" << 0;
    QTest::newRow("LF seuls") << "a\nb\nc\nd" << 0;
  }

  void statisticsSplitFromTheEnginesText() {
    QFETCH(QString, texte);
    QFETCH(int, lignes);
    const auto bilan = LignesDuBilan(texte.toStdString());
    QCOMPARE(bilan.has_value(), lignes == 4);
    if (bilan)
      QCOMPARE(QString::fromStdString((*bilan)[3]), texte.section(QStringLiteral("\r\n"), 3));
  }

  // While a window run goes on, the box the engine asks for its statistics is the run's own
  // statistics box, naming the run's target and log; other boxes stay plain message boxes.
  void theRunsStatisticsComeInTheStatisticsBox() {
    test::EtatFenetreDeTest t;
    t.etat.NomFichierCible = "/tmp/cible.ptv";
    t.etat.NomFichierLog = "/tmp/lot.ptp.log";
    BoiteMessageQt boite;
    boite.Relier(t.etat);
    QWidget parent;
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0), t.etat);
    t.etat.Suivi = &suivi;
    QStringList vues;
    const auto repondre = [&](QWidget* modale) {
      vues << modale->metaObject()->className();
      if (auto* bilan = qobject_cast<frmBilan*>(modale)) {
        vues << bilan->lblCible->text() << bilan->lblJournal->text();
        bilan->cmdVoirJournal->click();
      } else {
        modale->close();
      }
    };
    {
      Repondeur repondeur(repondre);
      boite.Afficher(kBilan, "Morvalis", false);
    }
    {
      Repondeur repondeur(repondre);
      boite.Afficher("Le fichier a.ptp ne peut pas être ouvert", "Erreur fatale", true);
    }
    {
      Repondeur repondeur(repondre);
      boite.Afficher("une ligne", "Morvalis", false);
    }
    t.etat.Suivi = nullptr;
    QCOMPARE(vues, QStringList({"morvalis::frmBilan", "Fichier cible : /tmp/cible.ptv",
                                "Journal : /tmp/lot.ptp.log", "QMessageBox", "QMessageBox"}));
    QVERIFY(suivi.JournalDemande());
    // Outside a run the statistics are a plain box again.
    vues.clear();
    Repondeur repondeur(repondre);
    boite.Afficher(kBilan, "Morvalis", false);
    QCOMPARE(vues, QStringList({"QMessageBox"}));
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiSuiviFenetre)
#include "SuiviFenetre_test.moc"
