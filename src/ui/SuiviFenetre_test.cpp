// The progress dialog: when it shows, what it says, how it stops the run, and that the state
// forgets it after the run; what follows the run: the statistics box naming the run's files, the
// log viewer when the box asks for it, the box of a stopped run.
#include "ui/SuiviFenetre.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <optional>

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

QProgressBar* Barre() {
  return Progression()->findChild<QProgressBar*>(QStringLiteral("barProgression"));
}

QPushButton* Annuler() {
  return Progression()->findChild<QPushButton*>(QStringLiteral("btnAnnuler"));
}

const BilanConversion kBilan{"1 a", "2 b", "3 c", "4 d"};

class EssaiSuiviFenetre : public QObject {
  Q_OBJECT

 private slots:
  // While it shows, the other windows take no input; those disabled before stay so after.
  void shownOnceTheDelayIsOverUntilTheReadingEnds() {
    QWidget parent;
    parent.show();
    QWidget autre;
    autre.show();
    QWidget inactive;
    inactive.setEnabled(false);
    inactive.show();
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0));
    QVERIFY(Progression() != nullptr);
    QVERIFY(!Progression()->isVisible());
    QVERIFY(suivi.Avancer({1234567, 0, 0}));
    QVERIFY(Progression()->isVisible());
    QVERIFY(Progression()->isEnabled());
    QVERIFY(!parent.isEnabled());
    QVERIFY(!autre.isEnabled());
    const auto* texte = Progression()->findChild<QLabel*>(QStringLiteral("lblProgression"));
    // Numbers as the statistics box shows them.
    QCOMPARE(texte->text(), QStringLiteral("Conversion en cours : ") +
                                LigneBilanAffichee("1234567 ligne(s) lues"));
    suivi.TerminerLecture();
    QVERIFY(!Progression()->isVisible());
    QVERIFY(parent.isEnabled());
    QVERIFY(autre.isEnabled());
    QVERIFY(!inactive.isEnabled());
  }

  void theBarShowsTheShareOfTheSourceRead_data() {
    QTest::addColumn<qulonglong>("octetsLus");
    QTest::addColumn<qulonglong>("tailleSource");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("valeur");
    QTest::newRow("un quart") << 500ull << 2000ull << 1000 << 250;
    QTest::newRow("tout") << 2000ull << 2000ull << 1000 << 1000;
    // A source that grows while it is read.
    QTest::newRow("au-delà de la taille") << 3000ull << 2000ull << 1000 << 1000;
    QTest::newRow("plus de 4 Gio") << 6000000000ull << 8000000000ull << 1000 << 750;
  }

  void theBarShowsTheShareOfTheSourceRead() {
    QFETCH(qulonglong, octetsLus);
    QFETCH(qulonglong, tailleSource);
    QFETCH(int, maximum);
    QFETCH(int, valeur);
    QWidget parent;
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0));
    QVERIFY(suivi.Avancer({8192, octetsLus, tailleSource}));
    QCOMPARE(Barre()->maximum(), maximum);
    QCOMPARE(Barre()->value(), valeur);
    QCOMPARE(Barre()->text(), QStringLiteral("%1 %").arg(valeur / 10));
    // A source without a size, a pipe, gives a bar that only shows that the run goes on.
    QVERIFY(suivi.Avancer({16384, octetsLus, 0}));
    QCOMPARE(Barre()->maximum(), 0);
  }

  void shortRunsShowNothing() {
    QWidget parent;
    SuiviFenetre suivi(&parent, std::chrono::hours(1));
    QVERIFY(suivi.Avancer({8192, 0, 0}));
    QVERIFY(!Progression()->isVisible());
  }

  void anEscapeBeforeTheDialogShowsStopsTheRun() {
    QWidget parent;
    parent.show();
    SuiviFenetre suivi(&parent, std::chrono::hours(1));
    QVERIFY(suivi.Avancer({8192, 0, 0}));
    QTest::keyClick(&parent, Qt::Key_Escape);
    QVERIFY(!suivi.Avancer({16384, 0, 0}));
    QVERIFY(!Progression()->isVisible());
  }

  // "Annuler", Escape, or the dialog's own close box: the next advance answers that the run is
  // to stop.
  void annulerStopsTheRunAtTheNextAdvance_data() {
    QTest::addColumn<int>("moyen");
    QTest::newRow("Annuler") << 0;
    QTest::newRow("Échap") << 1;
    QTest::newRow("case de fermeture") << 2;
  }

  void annulerStopsTheRunAtTheNextAdvance() {
    QFETCH(int, moyen);
    QWidget parent;
    parent.show();
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0));
    QVERIFY(suivi.Avancer({8192, 0, 0}));
    QCOMPARE(Annuler()->text(), QStringLiteral("&Annuler"));
    if (moyen == 0) {
      QTest::mouseClick(Annuler(), Qt::LeftButton);
    } else if (moyen == 1) {
      QApplication::setActiveWindow(Progression());
      QVERIFY(QTest::qWaitForWindowActive(Progression()));
      QTest::keyClick(Progression(), Qt::Key_Escape);
      // A key presses the button as a click would be seen, a moment later.
      QTRY_VERIFY(!Annuler()->isEnabled());
    } else {
      Progression()->close();
      QVERIFY(Progression()->isVisible());
    }
    QVERIFY(!suivi.Avancer({16384, 0, 0}));
    QVERIFY(!Annuler()->isEnabled());
    QVERIFY(!suivi.FermetureDemandee());
  }

  // Closing the main window during the run asks; "Oui" stops the run, "Non" lets it go on, and
  // the window stays open either way until the run has returned.
  void closingTheMainWindowAsksWhetherToStop_data() {
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
  }

  void closingTheMainWindowAsksWhetherToStop() {
    QFETCH(bool, oui);
    QWidget parent;
    parent.show();
    SuiviFenetre suivi(&parent, std::chrono::milliseconds(0));
    QVERIFY(suivi.Avancer({8192, 0, 0}));
    QString question;
    std::optional<test::Repondeur> repondeur;
    // The close comes while the run lets the windows react, inside its next advance.
    QTimer::singleShot(0, [&] {
      repondeur.emplace([&](QWidget* modale) {
        auto* boite = qobject_cast<QMessageBox*>(modale);
        if (boite == nullptr) return modale->close(), void();
        question = boite->text();
        boite->button(oui ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      parent.close();
    });
    QCOMPARE(suivi.Avancer({16384, 0, 0}), !oui);
    QVERIFY(repondeur && repondeur->vu);
    QCOMPARE(question, QStringLiteral("Une conversion est en cours. L'interrompre et quitter ? "
                                      "Le fichier cible ne sera pas modifié."));
    QCOMPARE(suivi.FermetureDemandee(), oui);
    QVERIFY(parent.isVisible());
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

  // A stop asked by the user is no error: a box says the target was not touched, and the
  // windows go on. Stopped by closing the main window, the run closes it once it has returned.
  void aRunStoppedByTheUserSaysSoOrClosesTheMainWindow_data() {
    QTest::addColumn<bool>("parFermeture");
    QTest::newRow("Annuler") << false;
    QTest::newRow("fermeture de la fenêtre") << true;
  }

  void aRunStoppedByTheUserSaysSoOrClosesTheMainWindow() {
    QFETCH(bool, parFermeture);
    test::EtatFenetreDeTest t;
    QWidget principale;
    principale.show();
    int fermetures = 0;
    GardeDeTest garde([&] { ++fermetures; });
    principale.installEventFilter(&garde);
    std::optional<test::Repondeur> repondeur;
    ExecuterAvecSuivi(t.etat, &principale, t.fenetre, {}, [&] {
      QTimer::singleShot(0, [&] {
        if (!parFermeture) return Annuler()->click();
        repondeur.emplace([](QWidget* modale) {
          if (auto* boite = qobject_cast<QMessageBox*>(modale))
            boite->button(QMessageBox::Yes)->click();
        });
        principale.close();
      });
      const bool suite = t.etat.Suivi->Avancer({8192, 0, 0});
      return ResultatConversion{suite ? std::nullopt : std::optional(ArretParUtilisateur()), {}};
    });
    QVERIFY(t.bilans.bilans.empty());
    // The close during the run is held back; the one after it goes through.
    QCOMPARE(fermetures, parFermeture ? 1 : 0);
    QCOMPARE(principale.isVisible(), !parFermeture);
    QVERIFY(principale.isEnabled());
    if (parFermeture) {
      QVERIFY(t.boites.boites.empty());
    } else {
      QCOMPARE(t.boites.boites.size(), std::size_t{1});
      QCOMPARE(t.boites.boites.front().texte,
               QStringLiteral("Conversion interrompue : le fichier cible n'a pas été modifié."));
      QCOMPARE(t.boites.boites.front().titre, QStringLiteral("Morvalis"));
      QVERIFY(!t.boites.boites.front().iconeCritique);
    }
  }

 private:
  // Counts the closes that reach the window.
  class GardeDeTest : public QObject {
   public:
    explicit GardeDeTest(std::function<void()> vue) : vue_(std::move(vue)) {}
    bool eventFilter(QObject*, QEvent* evenement) override {
      if (evenement->type() == QEvent::Close && evenement->isAccepted()) vue_();
      return false;
    }

   private:
    std::function<void()> vue_;
  };
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiSuiviFenetre)
#include "SuiviFenetre_test.moc"
