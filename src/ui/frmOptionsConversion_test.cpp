// The two conversion option dialogs: their controls, their defaults, and what they keep between
// showings, reached as the user reaches them, through Save as of the main window.
#include <QTest>
#include <filesystem>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "ui/FenetreDeTest.h"
#include "ui/frmConvertirPtDCEnPtVal.h"
#include "ui/frmConvertirPtValEnPtPrecFiab.h"
#include "ui/frmMorvalis.h"

namespace morvalis {
namespace {

namespace fs = std::filesystem;
using test::Q;

std::string Exemple(const std::string& extension) {
  return test::LireFichier(std::string(MORVALIS_EXAMPLES_DIR) + "/lot-12" + extension);
}

// The main window with a source opened, ready to save it and show the option dialog of its kind.
template <class Dialogue>
struct Banc {
  explicit Banc(const std::string& extension, int indexFiltre) : fenetre(t.etat, t.fenetre) {
    source = dossier.Chemin("lot" + extension);
    test::EcrireFichier(source, Exemple(extension));
    fenetre.show();
    t.dialogues.Repondre(Q(source), indexFiltre);
    fenetre.mnuOuvrir->trigger();
  }
  // Save as under `nom`: the dialog shows, loaded anew or as it was left. Windows closed before
  // are gone by then, as the event loop would have it between two commands.
  Dialogue* EnregistrerSous(const std::string& nom) {
    test::SupprimerFenetresFermees();
    t.dialogues.Repondre(Q(dossier.Chemin(nom)), 1);
    fenetre.mnuEnregistrerSous->trigger();
    auto* dialogue = fenetre.findChild<Dialogue*>();
    return dialogue != nullptr && dialogue->isVisible() ? dialogue : nullptr;
  }

  test::DossierTemporaire dossier;
  std::string source;
  test::EtatFenetreDeTest t;
  frmMorvalis fenetre;
};

using BancPtv = Banc<frmConvertirPtValEnPtPrecFiab>;
using BancPts = Banc<frmConvertirPtDCEnPtVal>;

QStringList Elements(const QComboBox* liste) {
  QStringList elements;
  for (int i = 0; i < liste->count(); ++i) elements << liste->itemText(i);
  return elements;
}

// The focus chain from the first control, one round.
QStringList OrdreTabulation(QWidget* premier, int nombre) {
  QStringList noms;
  QWidget* controle = premier;
  for (int i = 0; i < nombre; ++i, controle = controle->nextInFocusChain()) {
    while (controle->focusPolicy() == Qt::NoFocus) controle = controle->nextInFocusChain();
    noms << controle->objectName();
  }
  return noms;
}

// A caption as it is seen: the "&" of its access letter is not shown.
QString SansLettre(QString texte) { return texte.remove(u'&'); }

void VerifierCadre(const QWidget& dialogue, const QString& titre, QSize taille) {
  QCOMPARE(dialogue.windowTitle(), titre);
  QCOMPARE(dialogue.size(), taille);
  QCOMPARE(dialogue.minimumSize(), dialogue.maximumSize());
  QVERIFY(
      !(dialogue.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  QVERIFY(dialogue.windowFlags() & Qt::WindowCloseButtonHint);
  QCOMPARE(dialogue.windowType(), Qt::Dialog);
  QVERIFY(!dialogue.isModal());
}

template <class Forme>
void VerifierBoutons(const Forme& dialogue) {
  QCOMPARE(SansLettre(dialogue.btnConvertir->text()), QStringLiteral("Convertir"));
  QCOMPARE(SansLettre(dialogue.btnAbandonner->text()), QStringLiteral("Abandonner"));
  for (const QPushButton* bouton : {dialogue.btnConvertir, dialogue.btnAbandonner})
    QVERIFY(!bouton->isDefault() && !bouton->autoDefault());
  QCOMPARE(SansLettre(dialogue.lblTheme->text()), QStringLiteral("Thème pour Points de situation:"));
  QCOMPARE(Elements(dialogue.lstTheme), QStringList({"CS", "OD"}));
  QVERIFY(!dialogue.lstTheme->isEditable());
}

// The target and log of the engine's own run of this conversion on the same source.
test::FichiersDeConversion ConversionDuMoteur(
    const std::string& extension,
    const std::function<ResultatConversion(EtatGlobal&)>& conversion) {
  return test::ExecuterSurSource(Exemple(extension), extension, ".cible", conversion);
}

class EssaiDialoguesOptions : public QObject {
  Q_OBJECT

 private slots:
  void valeurEnPrecisionControls() {
    BancPtv banc(".ptv", 1);
    auto* dialogue = banc.EnregistrerSous("cible.ptp");
    QVERIFY(dialogue != nullptr);
    VerifierCadre(*dialogue, QStringLiteral("Convertir fichier de points Val en points Préc/Fiab"),
                  QSize(457, 99));
    VerifierBoutons(*dialogue);
    QCOMPARE(SansLettre(dialogue->lblEchelle->text()), QStringLiteral("Echelle du plan:"));
    QCOMPARE(Elements(dialogue->lstEchelle),
             QStringList({"250", "500", "1000", "2000", "4000", "5000"}));
    QVERIFY(!dialogue->lstEchelle->isEditable());
    QCOMPARE(
        OrdreTabulation(dialogue->lstEchelle, 5),
        QStringList({"lstEchelle", "lstTheme", "btnConvertir", "btnAbandonner", "lstEchelle"}));
  }

  void dcEnValeurControls() {
    BancPts banc(".pts", 3);
    auto* dialogue = banc.EnregistrerSous("cible.ptv");
    QVERIFY(dialogue != nullptr);
    VerifierCadre(*dialogue, QStringLiteral("Convertir fichier de points DC en points Val"),
                  QSize(430, 96));
    VerifierBoutons(*dialogue);
    QVERIFY(dialogue->findChild<QComboBox*>(QStringLiteral("lstEchelle")) == nullptr);
    QCOMPARE(OrdreTabulation(dialogue->lstTheme, 4),
             QStringList({"lstTheme", "btnConvertir", "btnAbandonner", "lstTheme"}));
  }

  void eachChoiceGivesItsCode() {
    BancPtv banc(".ptv", 1);
    auto* dialogue = banc.EnregistrerSous("cible.ptp");
    QCOMPARE(dialogue->CodeEchelle(), 1);
    QCOMPARE(dialogue->ThemeSituation(), 2);
    const QStringList echelles = {"250", "500", "1000", "2000", "4000", "5000"};
    // Backwards, so that every item is a change of selection.
    for (int code = 6; code >= 1; --code) {
      dialogue->lstEchelle->setCurrentText(echelles[code - 1]);
      QCOMPARE(dialogue->CodeEchelle(), code);
    }
    for (const auto& [theme, code] : {std::pair{"OD", 3}, std::pair{"CS", 2}}) {
      dialogue->lstTheme->setCurrentText(QLatin1String(theme));
      QCOMPARE(dialogue->ThemeSituation(), code);
    }
  }

  // Converting without touching the lists, then with 5000 and OD: the same targets as the
  // engine's own runs with those codes. The choices stay through Abandonner and Convertir, and go
  // with the close box.
  void choicesKeptUntilTheCloseBox() {
    BancPtv banc(".ptv", 1);
    auto* dialogue = banc.EnregistrerSous("defaut.ptp");
    QTest::mouseClick(dialogue->btnConvertir, Qt::LeftButton);
    QVERIFY(!dialogue->isVisible());
    QVERIFY(test::LireFichier(banc.dossier.Chemin("defaut.ptp")) ==
            ConversionDuMoteur(".ptv", [](EtatGlobal& etat) {
              return ConvertirPtValEnPtPrecFiab(etat, 1, 2);
            }).cible);

    QCOMPARE(banc.EnregistrerSous("abandon.ptp"), dialogue);
    dialogue->lstEchelle->setCurrentText(QStringLiteral("5000"));
    dialogue->lstTheme->setCurrentText(QStringLiteral("OD"));
    QTest::mouseClick(dialogue->btnAbandonner, Qt::LeftButton);
    QVERIFY(!dialogue->isVisible());
    QVERIFY(!fs::exists(banc.dossier.Chemin("abandon.ptp")));

    QCOMPARE(banc.EnregistrerSous("choisi.ptp"), dialogue);
    QCOMPARE(dialogue->lstEchelle->currentText(), QStringLiteral("5000"));
    QCOMPARE(dialogue->lstTheme->currentText(), QStringLiteral("OD"));
    QTest::mouseClick(dialogue->btnConvertir, Qt::LeftButton);
    QVERIFY(test::LireFichier(banc.dossier.Chemin("choisi.ptp")) ==
            ConversionDuMoteur(".ptv", [](EtatGlobal& etat) {
              return ConvertirPtValEnPtPrecFiab(etat, 6, 3);
            }).cible);
    QCOMPARE(banc.EnregistrerSous("encore.ptp"), dialogue);
    QCOMPARE(dialogue->lstEchelle->currentText(), QStringLiteral("5000"));

    dialogue->close();
    test::SupprimerFenetresFermees();
    QVERIFY(banc.fenetre.findChild<frmConvertirPtValEnPtPrecFiab*>() == nullptr);
    dialogue = banc.EnregistrerSous("neuf.ptp");
    QVERIFY(dialogue != nullptr);
    QCOMPARE(dialogue->lstEchelle->currentText(), QStringLiteral("250"));
    QCOMPARE(dialogue->lstTheme->currentText(), QStringLiteral("CS"));
    QCOMPARE(dialogue->CodeEchelle(), 1);
    QCOMPARE(dialogue->ThemeSituation(), 2);
  }

  void dcTopicKeptUntilTheCloseBox() {
    BancPts banc(".pts", 3);
    auto* dialogue = banc.EnregistrerSous("od.ptv");
    dialogue->lstTheme->setCurrentText(QStringLiteral("OD"));
    QTest::mouseClick(dialogue->btnConvertir, Qt::LeftButton);
    QVERIFY(test::LireFichier(banc.dossier.Chemin("od.ptv")) ==
            ConversionDuMoteur(".pts", [](EtatGlobal& etat) {
              return ConvertirPtDCEnPtVal(etat, 3);
            }).cible);
    QCOMPARE(banc.EnregistrerSous("encore.ptv"), dialogue);
    QCOMPARE(dialogue->ThemeSituation(), 3);
    dialogue->close();
    dialogue = banc.EnregistrerSous("neuf.ptv");
    QCOMPARE(dialogue->lstTheme->currentText(), QStringLiteral("CS"));
    QCOMPARE(dialogue->ThemeSituation(), 2);
  }

  // Buttons keep room around their texts, and with a font twice as large the dialog grows
  // rather than cut or squeeze a control.
  void controlsFitAtEveryScale_data() {
    QTest::addColumn<double>("echelle");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
  }

  void controlsFitAtEveryScale() {
    QFETCH(double, echelle);
    const QFont ordinaire = QApplication::font();
    QFont police = ordinaire;
    police.setPointSizeF(ordinaire.pointSizeF() * echelle);
    QApplication::setFont(police);
    {
      BancPtv banc(".ptv", 1);
      auto* dialogue = banc.EnregistrerSous("cible.ptp");
      QVERIFY(dialogue != nullptr);
      if (echelle == 1.0) QCOMPARE(dialogue->size(), QSize(457, 99));
      for (QPushButton* bouton : {dialogue->btnConvertir, dialogue->btnAbandonner}) {
        const int texte = bouton->fontMetrics().horizontalAdvance(SansLettre(bouton->text()));
        QVERIFY2(bouton->width() >= texte + 2 * bouton->fontMetrics().height(),
                 qPrintable(bouton->text()));
      }
      for (QWidget* controle : dialogue->findChildren<QWidget*>()) {
        QVERIFY2(dialogue->rect().contains(controle->geometry()),
                 qPrintable(controle->objectName()));
        QVERIFY2(controle->width() >= controle->minimumSizeHint().width(),
                 qPrintable(controle->objectName()));
      }
    }
    QApplication::setFont(ordinaire);
  }

  // From the keyboard: the focus on the first list at every showing, an access letter on each
  // caption, Escape abandons, Enter converts.
  void fromTheKeyboard() {
    BancPtv banc(".ptv", 1);
    auto* dialogue = banc.EnregistrerSous("cible.ptp");
    QVERIFY(QTest::qWaitForWindowActive(dialogue));
    QCOMPARE(dialogue->focusWidget(), dialogue->lstEchelle);
    for (const QString& texte : {dialogue->lblEchelle->text(), dialogue->lblTheme->text(),
                                 dialogue->btnConvertir->text(), dialogue->btnAbandonner->text()})
      QVERIFY2(texte.contains(u'&'), qPrintable(texte));
    QCOMPARE(dialogue->lblEchelle->buddy(), dialogue->lstEchelle);
    dialogue->btnAbandonner->setFocus();
    QTest::keyClick(dialogue, Qt::Key_Escape);
    QVERIFY(!dialogue->isVisible());
    QVERIFY(banc.t.bilans.bilans.empty());
    dialogue = banc.EnregistrerSous("cible.ptp");
    QVERIFY(QTest::qWaitForWindowActive(dialogue));
    QCOMPARE(dialogue->focusWidget(), dialogue->lstEchelle);
    QTest::keyClick(dialogue, Qt::Key_Return);
    QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
  }

  // Convertir hides the dialog before the run: the statistics box finds only the main window.
  void dialogHiddenBeforeTheStatistics() {
    BancPtv banc(".ptv", 1);
    auto* dialogue = banc.EnregistrerSous("cible.ptp");
    QTest::mouseClick(dialogue->btnConvertir, Qt::LeftButton);
    QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
    QCOMPARE(banc.t.bilans.bilans.front().fenetresVisibles, QStringList({"frmMorvalis"}));
    QVERIFY(banc.t.boites.boites.empty());
  }
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiDialoguesOptions)
#include "frmOptionsConversion_test.moc"
