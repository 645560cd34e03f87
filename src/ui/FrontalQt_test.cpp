// The program started without arguments where it cannot show its windows, and the batch runs
// that must never load them: processes, their standard streams and exit statuses.
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

namespace fs = std::filesystem;

const QString kSansEcran = QStringLiteral(
    "Le mode fenêtre ne trouve aucun écran (DISPLAY, WAYLAND_DISPLAY) : donnez un fichier source "
    "et un fichier cible\r\n");
const QString kSansModule = QStringLiteral(
    "Le mode fenêtre n'est pas disponible (sous Linux, il est dans le paquet morvalis-gui) : "
    "donnez un fichier source et un fichier cible\r\n");

struct Processus {
  bool termine;
  int statut;
  QString sortie;
  QString erreurs;
};

// Runs the program in `dossier` with the given environment changes ("NAME=value" sets,
// "NAME" removes), in a UTF-8 locale and without any screen unless the changes give one.
Processus Lancer(const QString& executable, const QStringList& arguments, const QString& dossier,
                 const QStringList& changements) {
  QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
    environnement.remove(QLatin1String(variable));
  environnement.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  for (const QString& changement : changements) {
    const qsizetype egal = changement.indexOf(u'=');
    if (egal < 0)
      environnement.remove(changement);
    else
      environnement.insert(changement.left(egal), changement.mid(egal + 1));
  }
  QProcess processus;
  processus.setProcessEnvironment(environnement);
  processus.setWorkingDirectory(dossier);
  processus.start(executable, arguments);
  const bool termine = processus.waitForFinished(60000);
  if (!termine) processus.kill();
  return {termine && processus.exitStatus() == QProcess::NormalExit, processus.exitCode(),
          QString::fromUtf8(processus.readAllStandardOutput()),
          QString::fromUtf8(processus.readAllStandardError())};
}

std::string AffichageSansServeur() {
  for (int numero = 4095;; --numero)
    if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(numero)))
      return ":" + std::to_string(numero);
}

class EssaiFrontalQt : public QObject {
  Q_OBJECT

 private slots:
  void noScreenGivesOneFrenchLineAndStatus1_data() {
    const QString sansServeur = QString::fromStdString(AffichageSansServeur());
    QTest::addColumn<QStringList>("changements");
    QTest::newRow("aucune variable") << QStringList{};
    QTest::newRow("DISPLAY sans serveur") << QStringList{"DISPLAY=" + sansServeur};
    QTest::newRow("xcb et DISPLAY sans serveur")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + sansServeur};
    QTest::newRow("WAYLAND_DISPLAY sans compositeur")
        << QStringList{"WAYLAND_DISPLAY=wayland-absent", "XDG_RUNTIME_DIR=/nonexistent"};
  }

  void noScreenGivesOneFrenchLineAndStatus1() {
    QFETCH(QStringList, changements);
    test::DossierTemporaire dossier;
    const Processus resultat =
        Lancer(QStringLiteral(MORVALIS_EXECUTABLE), {}, test::Racine(dossier), changements);
    QVERIFY(resultat.termine);
    QCOMPARE(resultat.statut, 1);
    QCOMPARE(resultat.sortie, QString());
    QCOMPARE(resultat.erreurs, kSansEcran);
  }

  // A build without Qt has no module: the program copied alone into a folder is such a build,
  // as long as no module is installed.
  void noWindowModuleGivesOneFrenchLineAndStatus1() {
    if (fs::exists(MORVALIS_MODULE_INSTALLE))
      QSKIP("a window module is installed where the program looks for it");
    test::DossierTemporaire dossier;
    const std::string copie = dossier.Chemin("morvalis");
    fs::copy_file(MORVALIS_EXECUTABLE, copie);
    const Processus resultat = Lancer(QString::fromStdString(copie), {}, test::Racine(dossier),
                                      {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    QVERIFY(resultat.termine);
    QCOMPARE(resultat.statut, 1);
    QCOMPARE(resultat.sortie, QString());
    QCOMPARE(resultat.erreurs, kSansModule);
  }

  // A module beside the program that is no library: our line, then the loader's reason, which
  // names the file.
  void unloadableWindowModuleGivesOurLineThenTheLoadersReason() {
    test::DossierTemporaire dossier;
    const std::string copie = dossier.Chemin("morvalis");
    fs::copy_file(MORVALIS_EXECUTABLE, copie);
    const std::string module =
        dossier.Chemin(fs::path(MORVALIS_MODULE_INSTALLE).filename().string());
    test::EcrireFichier(module, "ceci n'est pas un module");
    const Processus resultat = Lancer(QString::fromStdString(copie), {}, test::Racine(dossier),
                                      {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    QVERIFY(resultat.termine);
    QCOMPARE(resultat.statut, 1);
    QCOMPARE(resultat.sortie, QString());
    const QStringList lignes = resultat.erreurs.split(QStringLiteral("\r\n"));
    QCOMPARE(lignes.size(), 3);
    QCOMPARE(lignes[0], QStringLiteral("Le mode fenêtre ne peut pas démarrer, son module ne se "
                                       "charge pas : donnez un fichier source et un fichier cible"));
    QVERIFY2(lignes[1].contains(QString::fromStdString(module)), qPrintable(lignes[1]));
    QCOMPARE(lignes[2], QString());
  }

  // The dynamic loader reports every library it opens: window mode opens the module, a batch
  // run opens neither it nor Qt.
  void onlyWindowModeLoadsTheWindowModule() {
    test::DossierTemporaire dossier;
    test::EcrireFichier(dossier.Chemin("lot.ptp"),
                        test::LireFichier(std::string(MORVALIS_EXAMPLES_DIR) + "/lot-12.ptp"));
    const QStringList traces = {QStringLiteral("LD_DEBUG=files")};
    const Processus fenetre =
        Lancer(QStringLiteral(MORVALIS_EXECUTABLE), {}, test::Racine(dossier), traces);
    QVERIFY(fenetre.erreurs.contains(QStringLiteral("morvalis_ui")));
    const Processus lot = Lancer(QStringLiteral(MORVALIS_EXECUTABLE), {"lot.ptp", "lot.ptv"},
                                 test::Racine(dossier), traces);
    QVERIFY(lot.termine);
    QCOMPARE(lot.statut, 0);
    QVERIFY(!lot.erreurs.contains(QStringLiteral("morvalis_ui")));
    QVERIFY(!lot.erreurs.contains(QStringLiteral("Qt6")));
    QVERIFY(fs::exists(dossier.Chemin("lot.ptv")));
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiFrontalQt)
#include "FrontalQt_test.moc"
