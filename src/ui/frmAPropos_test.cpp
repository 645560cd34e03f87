// The About box: its texts, its unloading, and the start of the system information tool from a
// registry filled by the test.
#include "ui/frmAPropos.h"

#include <QTest>
#include <filesystem>

#include "ui/FenetreDeTest.h"
#include "ui/frmMorvalis.h"

namespace morvalis {
namespace {

using test::Q;
using test::ValeurDeTest;

const std::string kCleChemin = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kCleDossier = "SOFTWARE\\Microsoft\\Shared Tools Location";
const QString kIndisponible = QStringLiteral("System Information Is Unavailable At This Time");

// The main window is built on the services held in `t`, so `t` must stay declared before it: it is
// then constructed first and destroyed last.
struct Banc {
  Banc() : fenetre(t.etat, t.fenetre) { fenetre.show(); }
  // Opens the box through the menu, as a user would, and finds it among the main window's
  // children. The result is null if none exists.
  frmAPropos* APropos() {
    fenetre.mnuAPropos->trigger();
    return fenetre.findChild<frmAPropos*>();
  }
  test::EtatFenetreDeTest t;
  frmMorvalis fenetre;
};

// The added null character is part of the data, as Windows usually stores the terminator with a
// registry string.
ValeurDeTest Texte(const std::string& texte) { return {kValeurTexte, texte + '\0'}; }

class EssaiFrmAPropos : public QObject {
  Q_OBJECT

 private slots:
  void textsAtLoad() {
    Banc banc;
    frmAPropos* boite = banc.APropos();
    QVERIFY(boite != nullptr && boite->isVisible());
    QVERIFY(!boite->isModal());
    QCOMPARE(boite->windowTitle(), QStringLiteral("A propos de Morvalis"));
    QCOMPARE(boite->size(), QSize(382, 237));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    QCOMPARE(boite->minimumSize(), boite->maximumSize());
    QCOMPARE(boite->lblTitle->text(), QStringLiteral("Morvalis"));
    QCOMPARE(boite->lblVersion->text(), QStringLiteral("Version 0.5.5"));
    QCOMPARE(boite->lblDescription->text(),
             QStringLiteral("Utilitaire de conversion de fichiers de points TQ27"));
    QCOMPARE(boite->lblDisclaimer->text(),
             QStringLiteral("Cette application est fournie \"en l'état\", sans aucune garantie, ni "
                            "explicite, ni implicite"));
    QCOMPARE(boite->cmdOK->text(), QStringLiteral("OK"));
    QVERIFY(boite->cmdOK->isDefault());
    QCOMPARE(boite->cmdSysInfo->text(), QStringLiteral("&System Info..."));
    QCOMPARE(boite->picIcon->pixmap().size(), QSize(32, 32));
    QCOMPARE(boite->Line1->frameShape(), QFrame::HLine);
    QCOMPARE(boite->Line1->frameShadow(), QFrame::Sunken);
  }

  void closedByOkEscapeOrCloseBoxThenLoadedAnew_data() {
    // The number is an index into the array `fermer` of the test below, so rows and array must
    // keep the same order.
    QTest::addColumn<int>("maniere");
    QTest::newRow("OK") << 0;
    QTest::newRow("Echap") << 1;
    QTest::newRow("case de fermeture") << 2;
  }

  void closedByOkEscapeOrCloseBoxThenLoadedAnew() {
    QFETCH(int, maniere);
    Banc banc;
    frmAPropos* boite = banc.APropos();
    // Asking for the box while it is open must give the same box, not a second one.
    QCOMPARE(banc.APropos(), boite);
    // The lambdas capture `boite` by reference and run before it is given the new box.
    const std::function<void()> fermer[] = {
        [&] { QTest::mouseClick(boite->cmdOK, Qt::LeftButton); },
        [&] { QTest::keyClick(boite, Qt::Key_Escape); },
        [&] { boite->close(); },
    };
    fermer[maniere]();
    QVERIFY(!boite->isVisible());
    // Closing only hides the box at first, since its deletion is deferred; this call has the
    // deletion carried out before the search that must find nothing.
    test::SupprimerFenetresFermees();
    QVERIFY(banc.fenetre.findChild<frmAPropos*>() == nullptr);
    boite = banc.APropos();
    QVERIFY(boite != nullptr && boite->isVisible());
    QCOMPARE(boite->lblVersion->text(), QStringLiteral("Version 0.5.5"));
  }

  // "<dossier>" in the path expected to be started stands for the test's scratch folder.
  void systemInfoFromTheRegistry_data() {
    QTest::addColumn<bool>("cheminPresent");
    QTest::addColumn<bool>("cheminEnNombre");
    QTest::addColumn<bool>("dossierPresent");
    QTest::addColumn<bool>("outilDansLeDossier");
    QTest::addColumn<QString>("demarre");
    QTest::addColumn<bool>("message");
    // With neither registry entry there is nothing to start, and only the message is expected.
    QTest::newRow("aucune entrée") << false << false << false << false << "" << true;
    QTest::newRow("chemin de l'outil")
        << true << false << false << false << "<dossier>/outil" << false;
    // The one row with both a start and a message: the number is turned into the text
    // "&h12345678", that start is tried, and it fails.
    QTest::newRow("chemin en nombre de 32 bits")
        << true << true << false << false << "&h12345678" << true;
    QTest::newRow("dossier seul, outil absent") << false << false << true << false << "" << true;
    // The folder entry leads to a start only when the tool's file is found there; the row above
    // has the same entry without the file.
    QTest::newRow("dossier seul, outil présent")
        << false << false << true << true << "<dossier>/dossier\\MSINFO32.EXE" << false;
    // Both entries are usable here, and the direct path must win over the folder.
    QTest::newRow("chemin d'abord") << true << false << true << true << "<dossier>/outil" << false;
  }

  void systemInfoFromTheRegistry() {
    QFETCH(bool, cheminPresent);
    QFETCH(bool, cheminEnNombre);
    QFETCH(bool, dossierPresent);
    QFETCH(bool, outilDansLeDossier);
    QFETCH(QString, demarre);
    QFETCH(bool, message);
    test::DossierTemporaire dossier;
    const std::string outil = dossier.Chemin("outil");
    // The tool named by the direct path exists in each row, whether or not the registry mentions
    // it.
    test::EcrireFichier(outil, "");
    if (outilDansLeDossier) test::EcrireFichier(dossier.Chemin("dossier\\MSINFO32.EXE"), "");
    Banc banc;
    auto& cles = banc.t.registre.cles;
    // The number is stored low byte first: 78 56 34 12 reads as 0x12345678. The literal has no
    // zero byte, so none of it is cut off.
    if (cheminPresent)
      cles[kCleChemin]["PATH"] =
          cheminEnNombre ? ValeurDeTest{kValeurNombre32, "\x78\x56\x34\x12"} : Texte(outil);
    if (dossierPresent) cles[kCleDossier]["MSINFO"] = Texte(dossier.Chemin("dossier"));

    frmAPropos* boite = banc.APropos();
    QTest::mouseClick(boite->cmdSysInfo, Qt::LeftButton);

    const auto& demarres = banc.t.lanceur.demarres;
    QCOMPARE(demarres.size(), std::size_t{demarre.isEmpty() ? 0u : 1u});
    // front() may only be called on a non-empty list, hence the condition. The marker is replaced
    // by the scratch folder's path; "&h12345678" has no marker and is compared as it is.
    if (!demarre.isEmpty())
      QCOMPARE(Q(demarres.front()),
               demarre.replace(QStringLiteral("<dossier>/"), Q(dossier.Chemin(""))));
    // Nothing started, or a start that failed: the message, over the box, which stays open.
    QCOMPARE(banc.t.boites.boites.size(), std::size_t{message ? 1u : 0u});
    if (message) {
      const test::BoiteVue& vue = banc.t.boites.boites.front();
      QCOMPARE(vue.texte, kIndisponible);
      QCOMPARE(vue.titre, QStringLiteral("Morvalis"));
      QVERIFY(!vue.iconeCritique);
      QVERIFY(vue.fenetresVisibles.contains(QStringLiteral("frmAPropos")));
    }
    QVERIFY(boite->isVisible());
    // Each registry key that was opened must be closed again, whichever way the search ended.
    QCOMPARE(banc.t.registre.clesOuvertes, 0);
  }

  void noRegistryOnThisSystem() {
    test::EtatFenetreDeTest t;
    RegistreAbsent registre;
    ServicesFenetre services{t.dialogues, t.bilans, registre, t.lanceur,
                             std::chrono::milliseconds(0)};
    // This box is on the stack, so the test must not close it: `finished` would call deleteLater
    // on an object not made with new. Calling the method directly avoids the need to show it.
    frmAPropos boite(t.etat, services, nullptr);
    boite.StartSysInfo();
    QVERIFY(t.lanceur.demarres.empty());
    QCOMPARE(t.boites.boites.size(), std::size_t{1});
    QCOMPARE(t.boites.boites.front().texte, kIndisponible);
  }
};

}  // namespace
}  // namespace morvalis

// QTEST_MAIN supplies the main function and the application object that widgets require.
QTEST_MAIN(morvalis::EssaiFrmAPropos)
#include "frmAPropos_test.moc"
