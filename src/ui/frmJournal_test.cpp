// The log and plan viewer on a real run of the engine: its header, rows and statistics, its
// filters and search, the plan's kinds of points against the run's own counts, and a click on a
// point that leads to its line's row.
#include "ui/frmJournal.h"

#include <QScreen>
#include <QTest>
#include <QWheelEvent>

#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

using test::Q;

// The bundled .ptp example converted to .ptm by the engine: a log with read errors and a run
// that leaves points out by their topic.
struct Banc {
  Banc() {
    test::EcrireFichier(source(),
                        test::LireFichier(std::string(MORVALIS_EXAMPLES_DIR) + "/lot-12.ptp"));
    moteur.etat.NomFichierSource = source();
    moteur.etat.NomFichierCible = dossier.Chemin("lot.ptm");
    moteur.etat.NomFichierLog = journal();
    ConvertirPtPrecFiabEnPtTQ27(moteur.etat);
    fenetre.resize(800, 600);
    fenetre.Charger(moteur.fichiers, {journal(), source(), GenreFormat::Ptp, true});
    fenetre.show();
  }
  std::string source() const { return dossier.Chemin("lot.ptp"); }
  std::string journal() const { return dossier.Chemin("lot.ptp.log"); }
  QStringList Lignes() const {
    QStringList lignes;
    const ModeleVisionneuse& rangees = fenetre.Modele().Visionneuse();
    for (std::size_t rang = 0; rang < rangees.NombreRangees(); ++rang)
      lignes << QString::number(rangees.Entree(rang).numeroLigne);
    return lignes;
  }
  const PointPlan& Point(std::int64_t ligne) const {
    for (const PointPlan& point : fenetre.Points().points)
      if (point.ligne == ligne) return point;
    throw std::out_of_range("aucun point sur cette ligne");
  }

  test::DossierTemporaire dossier;
  test::EtatDeTest moteur;
  test::DialoguesRepondus dialogues;
  frmJournal fenetre{nullptr, dialogues};
};

class EssaiFrmJournal : public QObject {
  Q_OBJECT

 private slots:
  void headerRowsAndStatistics() {
    Banc banc;
    QCOMPARE(banc.fenetre.windowTitle(), QStringLiteral("Journal de conversion - lot.ptp.log"));
    QCOMPARE(banc.fenetre.tabVues->tabText(0).remove(u'&'), QStringLiteral("Journal"));
    QCOMPARE(banc.fenetre.tabVues->tabText(1).remove(u'&'), QStringLiteral("Plan"));
    QCOMPARE(banc.fenetre.lblEnTete->text(),
             QStringLiteral("Traduction de fichier de point de Prec/Fiab en TQ27 18-Dec-2026, "
                            "09:30:05\nFichier source: ") +
                 Q(banc.source()) + QStringLiteral("\nFichier cible: ") +
                 Q(banc.dossier.Chemin("lot.ptm")));
    QCOMPARE(banc.Lignes(), QStringList({"19", "31", "33"}));
    QCOMPARE(banc.fenetre.lblNombre->text(), QStringLiteral("3 ligne(s) sur 3"));
    QCOMPARE(banc.fenetre.lblBilan->text().split(u'\n').size(), 4);
    QVERIFY(banc.fenetre.lblBilan->text().startsWith(QStringLiteral("36 ligne(s) lues")));
  }

  void filtersSearchAndCount() {
    Banc banc;
    banc.fenetre.txtRecherche->setText(QStringLiteral("NATURE"));
    // The search waits for the typing to pause.
    QTRY_COMPARE(banc.Lignes(), QStringList({"31"}));
    QCOMPARE(banc.fenetre.lblNombre->text(), QStringLiteral("1 ligne(s) sur 3"));
    banc.fenetre.txtRecherche->clear();
    banc.fenetre.chkLecture->setChecked(false);
    QTRY_COMPARE(banc.Lignes(), QStringList());
    QCOMPARE(banc.fenetre.lblNombre->text(), QStringLiteral("0 ligne(s) sur 3"));
    // Showing a line whose row the filters hide brings the rows back.
    QVERIFY(banc.fenetre.MontrerLigne(33));
    QCOMPARE(banc.Lignes(), QStringList({"19", "31", "33"}));
    QVERIFY(banc.fenetre.chkLecture->isChecked());
    QCOMPARE(banc.fenetre.lstLignes->currentIndex().row(), 2);
    QVERIFY(banc.fenetre.txtDetail->toPlainText().startsWith(
        QStringLiteral("Ligne 33\nLECTURE: La coordonnée Y: '' n'est pas valide\n")));
    QVERIFY(!banc.fenetre.MontrerLigne(1));
  }

  // What the plan calls left out is what the run counted as ignored.
  void thePlansKindsAgreeWithTheRun() {
    Banc banc;
    std::int64_t nombres[3] = {0, 0, 0};
    for (const PointPlan& point : banc.fenetre.Points().points)
      ++nombres[static_cast<int>(point.etat)];
    QCOMPARE(nombres[static_cast<int>(EtatPoint::Ignore)], banc.moteur.etat.NbLignesIgnorees);
    QCOMPARE(nombres[static_cast<int>(EtatPoint::AvecMessages)], 2);
    QCOMPARE(nombres[static_cast<int>(EtatPoint::Ecrit)], 36 - 1 - 2 - 4);
    QCOMPARE(banc.fenetre.lblIllisibles->text(),
             QStringLiteral("1 ligne(s) sans coordonnées lisibles, absentes du plan"));
    QVERIFY(banc.fenetre.lblLegende->text().contains(QStringLiteral("4 ignorés (thème non transféré)")));
  }

  void clickingAPointShowsItsLine() {
    Banc banc;
    banc.fenetre.tabVues->setCurrentIndex(1);
    const PointPlan& rouge = banc.Point(31);
    QCOMPARE(rouge.etat, EtatPoint::AvecMessages);
    PlanPoints& plan = *banc.fenetre.picPlan;
    QTest::mouseClick(&plan, Qt::LeftButton, {},
                      test::PositionSurPlan(plan, rouge.est, rouge.nord).toPoint());
    QCOMPARE(banc.fenetre.tabVues->currentIndex(), 0);
    QCOMPARE(banc.fenetre.lstLignes->currentIndex().row(), 1);

    banc.fenetre.tabVues->setCurrentIndex(1);
    const PointPlan& gris = banc.Point(6);
    QCOMPARE(gris.etat, EtatPoint::Ignore);
    // Line 16 lies 30 m away, under the same pixel in the overall view: zoom in on line 6 first.
    const QPointF ici = test::PositionSurPlan(plan, gris.est, gris.nord);
    QWheelEvent roue(ici, banc.fenetre.picPlan->mapToGlobal(ici), {}, QPoint(0, 1200), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(banc.fenetre.picPlan, &roue);
    QTest::mouseClick(&plan, Qt::LeftButton, {},
                      test::PositionSurPlan(plan, gris.est, gris.nord).toPoint());
    QCOMPARE(banc.fenetre.tabVues->currentIndex(), 1);
    QCOMPARE(banc.fenetre.lblPoint->text(),
             QStringLiteral("Ligne 6 : laissée de côté par le filtre des thèmes, sans message"));
  }

  // The plan fills its view when first shown; +, − and the arrows move it, Home fits it again.
  void thePlanFromTheKeyboard() {
    Banc banc;
    banc.fenetre.tabVues->setCurrentIndex(1);
    PlanPoints& plan = *banc.fenetre.picPlan;
    QVERIFY(QTest::qWaitForWindowExposed(&banc.fenetre));
    for (const PointPlan& point : banc.fenetre.Points().points) {
      const QPointF ici = test::PositionSurPlan(plan, point.est, point.nord);
      QVERIFY(plan.rect().contains(ici.toPoint()));
    }
    const double ajuste = plan.Modele().MetresParPixel();
    // Fitted to the view, not to a default size: the points span most of it one way.
    QVERIFY(plan.width() > 400);
    plan.setFocus();
    QTest::keyClick(&plan, Qt::Key_Plus);
    QCOMPARE(plan.Modele().MetresParPixel(), ajuste / 1.25);
    const PositionTerrain avant = plan.Modele().VersTerrain({0, 0});
    QTest::keyClick(&plan, Qt::Key_Right);
    QVERIFY(plan.Modele().VersTerrain({0, 0}).est > avant.est);
    QTest::keyClick(&plan, Qt::Key_Home);
    QCOMPARE(plan.Modele().MetresParPixel(), ajuste);
  }

  // Ctrl+F reaches the search from the plan; Escape and Ctrl+W close the viewer.
  void theViewerFromTheKeyboard_data() {
    QTest::addColumn<QKeySequence>("fermer");
    QTest::newRow("Échap") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
  }

  void theViewerFromTheKeyboard() {
    QFETCH(QKeySequence, fermer);
    Banc banc;
    QVERIFY(QTest::qWaitForWindowActive(&banc.fenetre));
    banc.fenetre.tabVues->setCurrentIndex(1);
    banc.fenetre.picPlan->setFocus();
    QTest::keySequence(&banc.fenetre, QKeySequence::Find);
    QCOMPARE(banc.fenetre.tabVues->currentIndex(), 0);
    QVERIFY(banc.fenetre.txtRecherche->hasFocus());
    QTest::keySequence(&banc.fenetre, fermer);
    QVERIFY(!banc.fenetre.isVisible());
  }

  // Shown wholly on its screen, whatever size it asked for.
  void theViewerOpensOnTheScreen() {
    test::DialoguesRepondus dialogues;
    frmJournal fenetre(nullptr, dialogues);
    fenetre.resize(3000, 2000);
    fenetre.show();
    const QRect zone = fenetre.screen()->availableGeometry();
    QVERIFY2(zone.contains(fenetre.geometry()), qPrintable(QStringLiteral("%1x%2").arg(
                                                    fenetre.width()).arg(fenetre.height())));
  }

  void theViewerCanBeMadeSmallWhateverItsPaths() {
    Banc banc;
    banc.fenetre.resize(320, 240);
    QCOMPARE(banc.fenetre.size(), QSize(320, 240));
  }

  // The refused lines of the rows shown, as the source had them, to a file converted again.
  void theRefusedLinesAreSavedForCorrection() {
    Banc banc;
    const std::string cible = banc.dossier.Chemin("lot-a-corriger.ptp");
    banc.dialogues.Repondre(Q(cible), 1);
    test::Repondeur repondeur([](QWidget* modale) { modale->close(); });
    banc.fenetre.cmdLignesRefusees->click();
    QVERIFY(repondeur.vu);
    const DemandeFichier& demande = banc.dialogues.demandes.at(0);
    QCOMPARE(demande.titre, QStringLiteral("Enregistrer les lignes refusées"));
    QCOMPARE(demande.filtres.size(), std::size_t{1});
    const auto lignes = test::LignesDuFichier(cible);
    QCOMPARE(static_cast<int>(lignes.size()), banc.Lignes().size());
    const auto source = test::LignesDuFichier(banc.source());
    QCOMPARE(lignes.front(), source.at(static_cast<std::size_t>(banc.Lignes().front().toInt() - 1)));
  }

  // Any log opened again finds its source beside it and shows its plan.
  void aLogOpenedAgain() {
    Banc banc;
    frmJournal autre(nullptr, banc.dialogues);
    QVERIFY(!autre.Rouvrir(banc.moteur.fichiers, banc.journal()));
    QCOMPARE(autre.Modele().rowCount(), banc.fenetre.Modele().rowCount());
    QCOMPARE(autre.Points().points.size(), banc.fenetre.Points().points.size());
    test::EcrireFichier(banc.dossier.Chemin("notes.log"), "rien\r\n");
    QVERIFY(autre.Rouvrir(banc.moteur.fichiers, banc.dossier.Chemin("notes.log")));
  }

  void aLogThatCannotBeRead() {
    Banc banc;
    banc.fenetre.Charger(banc.moteur.fichiers,
                         {banc.dossier.Chemin("absent.log"), banc.dossier.Chemin("absente.ptp"),
                          GenreFormat::Ptp, false});
    QCOMPARE(banc.fenetre.lblEnTete->text(), QStringLiteral("Le journal ") +
                                                 Q(banc.dossier.Chemin("absent.log")) +
                                                 QStringLiteral(" ne peut pas être lu."));
    QCOMPARE(banc.fenetre.Modele().rowCount(), 0);
    QCOMPARE(banc.fenetre.lblIllisibles->text(), QStringLiteral("La source ") +
                                                     Q(banc.dossier.Chemin("absente.ptp")) +
                                                     QStringLiteral(" ne peut pas être lue."));
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiFrmJournal)
#include "frmJournal_test.moc"
