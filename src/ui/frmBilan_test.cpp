// The statistics box: its four lines with numbers shown as the progress dialog shows them, the
// target and the log it names, its two buttons, and a size that fits its texts at any scale.
#include "ui/frmBilan.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "io/Windows1252.h"
#include "ui/FenetreDeTest.h"
#include "ui/TexteFenetre.h"

namespace morvalis {
namespace {

using test::Q;

// The statistics as the engine gives them, in Windows-1252.
std::string Ansi(const char* utf8) { return TexteSystemeVersWindows1252(utf8); }

BilanAvecFichiers Bilan() {
  return {{Ansi("1234567 ligne(s) lues dans le fichier source"),
           Ansi("0 ligne(s) ignorée(s) lors de la conversion"),
           Ansi("4 erreur(s) constatée(s) lors de la lecture du fichier source"),
           Ansi("12000 erreur(s) constatée(s) lors de l'écriture dans le fichier cible")},
          "/tmp/donn\xC3\xA9"
          "es/cible.ptv",
          "/tmp/donn\xC3\xA9"
          "es/lot.ptp.log"};
}

// Every label shows its whole text on one line per line of text, and every button its whole
// text with room on each side.
void VerifierQueToutTient(frmBilan& boite) {
  for (QLabel* libelle : {boite.lblBilan, boite.lblCible, boite.lblJournal}) {
    QVERIFY(!libelle->wordWrap());
    const QSize texte = libelle->fontMetrics().size(0, libelle->text());
    QVERIFY2(libelle->width() >= texte.width() && libelle->height() >= texte.height(),
             qPrintable(libelle->objectName()));
    QVERIFY(boite.rect().contains(libelle->geometry()));
  }
  for (QPushButton* bouton : {boite.cmdOK, boite.cmdVoirJournal}) {
    const int texte = bouton->fontMetrics().horizontalAdvance(bouton->text());
    QVERIFY2(bouton->width() >= texte + bouton->fontMetrics().height(), qPrintable(bouton->text()));
    QVERIFY(boite.rect().contains(bouton->geometry()));
  }
}

class EssaiFrmBilan : public QObject {
  Q_OBJECT

 private slots:
  void linesFilesAndButtons() {
    frmBilan boite(Bilan(), nullptr);
    QCOMPARE(boite.windowTitle(), QStringLiteral("Morvalis"));
    QVERIFY(!boite.windowIcon().isNull());
    const QStringList lignes = boite.lblBilan->text().split(u'\n');
    QCOMPARE(lignes.size(), 4);
    QCOMPARE(lignes[0],
             NombreAffiche(1234567) + QStringLiteral(" ligne(s) lues dans le fichier source"));
    QCOMPARE(lignes[1], QStringLiteral("0 ligne(s) ignorée(s) lors de la conversion"));
    QCOMPARE(lignes[3], NombreAffiche(12000) +
                            QStringLiteral(" erreur(s) constatée(s) lors de l'écriture dans le "
                                           "fichier cible"));
    QCOMPARE(boite.lblCible->text(), QStringLiteral("Fichier cible : /tmp/données/cible.ptv"));
    QCOMPARE(boite.lblJournal->text(), QStringLiteral("Journal : /tmp/données/lot.ptp.log"));
    QCOMPARE(boite.cmdOK->text(), QStringLiteral("&OK"));
    QCOMPARE(boite.cmdVoirJournal->text(), QStringLiteral("&Voir le journal"));
    QVERIFY(boite.cmdOK->isDefault());
  }

  // A path of 220 characters is shortened in its middle: the box stays on the screen, the whole
  // path in the tooltip.
  void aLongPathStaysOnTheScreen() {
    const std::string dossier = "/tmp/" + std::string(200, 'd');
    frmBilan boite({Bilan().lignes, dossier + "/cible.ptv", dossier + "/lot.ptp.log"}, nullptr);
    boite.show();
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(boite.width() <= zone.width(), qPrintable(QString::number(boite.width())));
    QVERIFY(boite.lblCible->text().contains(QChar(0x2026)));
    QVERIFY(boite.lblCible->text().endsWith(QStringLiteral("cible.ptv")));
    QCOMPARE(boite.lblCible->toolTip(), QStringLiteral("Fichier cible : ") + Q(dossier) +
                                            QStringLiteral("/cible.ptv"));
  }

  void closedByEitherButton_data() {
    QTest::addColumn<bool>("voirJournal");
    QTest::newRow("OK") << false;
    QTest::newRow("Voir le journal") << true;
  }

  void closedByEitherButton() {
    QFETCH(bool, voirJournal);
    test::Repondeur repondeur([&](QWidget* modale) {
      auto* boite = qobject_cast<frmBilan*>(modale);
      if (boite == nullptr) return modale->close(), void();
      (voirJournal ? boite->cmdVoirJournal : boite->cmdOK)->click();
    });
    QCOMPARE(AfficherBilan(nullptr, Bilan()), voirJournal);
    QVERIFY(repondeur.vu);
    QVERIFY(!repondeur.gardeDeclenchee);
  }

  void numbersOfTheLines_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<QString>("affichee");
    QTest::newRow("nombre") << "32768 x" << NombreAffiche(32768) + " x";
    QTest::newRow("zéro") << "0 x"
                          << "0 x";
    QTest::newRow("sans nombre") << "x 12"
                                 << "x 12";
    QTest::newRow("vide") << ""
                          << "";
  }

  void numbersOfTheLines() {
    QFETCH(QString, ligne);
    QFETCH(QString, affichee);
    QCOMPARE(LigneBilanAffichee(ligne.toStdString()), affichee);
  }

  // At 1x and with the font twice as large, nothing is wrapped, cut or squeezed.
  void fitsItsTextsAtEveryScale_data() {
    QTest::addColumn<double>("echelle");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
  }

  void fitsItsTextsAtEveryScale() {
    QFETCH(double, echelle);
    const QFont ordinaire = QApplication::font();
    QFont police = ordinaire;
    police.setPointSizeF(ordinaire.pointSizeF() * echelle);
    QApplication::setFont(police);
    {
      frmBilan boite(Bilan(), nullptr);
      boite.show();
      VerifierQueToutTient(boite);
    }
    QApplication::setFont(ordinaire);
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiFrmBilan)
#include "frmBilan_test.moc"
