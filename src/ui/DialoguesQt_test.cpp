// Qt's real file dialog and message box, answered from a timer inside their own event loop, and
// the filter texts they are given.
#include "ui/DialoguesQt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "io/Windows1252.h"
#include "ui/DemarrageQt.h"
#include "ui/FenetreDeTest.h"
#include "ui/FiltresFichier.h"

namespace morvalis {
namespace {

using test::Q;

const QString kFiltreOuverture = QStringLiteral(
    "Points avec valeur (*.ptv)|*.ptv|Points avec précisions (*.ptp)|*.ptp|"
    "Points au format DC (*.pts)|*.pts");
const QStringList kFiltresOuverture = {
    "Points avec valeur (*.ptv)", "Points avec précisions (*.ptp)", "Points au format DC (*.pts)"};

// Answers the next modal window from inside its event loop. Should no modal window show, or
// the answer not close it, the guard closes it, so that the test fails instead of hanging.
class Repondeur : public QObject {
 public:
  explicit Repondeur(std::function<void(QWidget*)> reponse) {
    QTimer::singleShot(0, this, [this, reponse = std::move(reponse)] {
      QWidget* modale = QApplication::activeModalWidget();
      if (modale == nullptr) return;
      vu = true;
      reponse(modale);
    });
    garde_.setSingleShot(true);
    connect(&garde_, &QTimer::timeout, this, [this] {
      gardeDeclenchee = true;
      if (QWidget* modale = QApplication::activeModalWidget()) modale->close();
    });
    garde_.start(30000);
  }
  bool vu = false;
  bool gardeDeclenchee = false;

 private:
  QTimer garde_;
};

// What the answer found in the file dialog.
struct DialogueVu {
  QString titre;
  QStringList filtres;
  QString filtreSelectionne;
  QString dossier;
  QString annuler;
  QString regarderDans;
  bool modeExistant = false;
};

DialogueVu Observer(QFileDialog& dialogue) {
  const auto* boutons = dialogue.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  const auto* regarder = dialogue.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  return {dialogue.windowTitle(),
          dialogue.nameFilters(),
          dialogue.selectedNameFilter(),
          dialogue.directory().absolutePath(),
          boutons != nullptr ? boutons->button(QDialogButtonBox::Cancel)->text() : QString(),
          regarder != nullptr ? regarder->text() : QString(),
          dialogue.fileMode() == QFileDialog::ExistingFile};
}

class EssaiDialoguesQt : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(InstallerTraductionsFrancaises(*qApp, traductions_)); }

  void filterTextsAsQtNameFilters_data() {
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QStringList>("filtresQt");
    QTest::newRow("ouverture") << kFiltreOuverture << kFiltresOuverture;
    QTest::newRow("une paire") << "Points avec précision (*.ptp)|*.ptp"
                               << QStringList{"Points avec précision (*.ptp)"};
    QTest::newRow("motif absent de la description")
        << "Points|*.ptv" << QStringList{"Points (*.ptv)"};
    QTest::newRow("motifs séparés par ;")
        << "Points (*.ptv;*.ptp)|*.ptv;*.ptp" << QStringList{"Points (*.ptv *.ptp)"};
    QTest::newRow("autre motif entre parenthèses")
        << "Points (*.ptv)|*.ptp" << QStringList{"Points (*.ptv) (*.ptp)"};
    QTest::newRow("description sans motif") << "A (*.a)|*.a|B" << QStringList{"A (*.a)"};
    QTest::newRow("vide") << "" << QStringList{};
  }

  void filterTextsAsQtNameFilters() {
    QFETCH(QString, filtre);
    QFETCH(QStringList, filtresQt);
    QCOMPARE(FiltresQt(filtre), filtresQt);
  }

  void extensionOfAFilter_data() {
    QTest::addColumn<QString>("filtreQt");
    QTest::addColumn<QString>("extension");
    QTest::newRow("un motif") << "Points au format TQ27 (*.ptm)"
                              << "ptm";
    QTest::newRow("deux motifs") << "Points (*.ptv *.ptp)"
                                 << "";
    QTest::newRow("tout") << "Tous (*)"
                          << "";
    QTest::newRow("sans parenthèses") << "Points"
                                      << "";
  }

  void extensionOfAFilter() {
    QFETCH(QString, filtreQt);
    QFETCH(QString, extension);
    QCOMPARE(ExtensionDuFiltre(filtreQt), extension);
  }

  void openDialogReportsTheFileAndTheFilterLeftSelected() {
    test::DossierTemporaire dossier;
    const std::string existant = dossier.Chemin("lot.pts");
    test::EcrireFichier(existant, "");
    DialogueVu vu;
    Repondeur repondeur([&](QWidget* modale) {
      auto* dialogue = qobject_cast<QFileDialog*>(modale);
      if (dialogue == nullptr) return modale->close(), void();
      vu = Observer(*dialogue);
      dialogue->selectNameFilter(kFiltresOuverture[2]);
      auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      saisie->setText(Q(existant));
      QTest::keyClick(saisie, Qt::Key_Return);
    });
    DialogueFichierQt dialogues;
    const auto choix = dialogues.Afficher(
        nullptr, {SensDialogue::Ouvrir, QStringLiteral("Ouvrir un fichier points"),
                  kFiltreOuverture, 1, test::Racine(dossier)});
    QVERIFY(repondeur.vu);
    QVERIFY(!repondeur.gardeDeclenchee);
    QCOMPARE(vu.titre, QStringLiteral("Ouvrir un fichier points"));
    QCOMPARE(vu.filtres, kFiltresOuverture);
    QCOMPARE(vu.filtreSelectionne, kFiltresOuverture[0]);
    QCOMPARE(vu.dossier, test::Racine(dossier));
    QVERIFY(vu.modeExistant);
    // Qt's own texts come in French.
    QCOMPARE(vu.annuler, QStringLiteral("Annuler"));
    QCOMPARE(vu.regarderDans, QStringLiteral("Voir dans :"));
    QVERIFY(choix.has_value());
    QCOMPARE(choix->nom, Q(existant));
    QCOMPARE(choix->indexFiltre, 3);
  }

  void saveDialogGivesTheExtensionOfTheFilterChosen() {
    test::DossierTemporaire dossier;
    const QString filtre =
        QStringLiteral("Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm");
    DialogueVu vu;
    Repondeur repondeur([&](QWidget* modale) {
      auto* dialogue = qobject_cast<QFileDialog*>(modale);
      if (dialogue == nullptr) return modale->close(), void();
      vu = Observer(*dialogue);
      // As the user does it: the next filter of the list, then a name without extension.
      QTest::keyClick(dialogue->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
                      Qt::Key_Down);
      auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      saisie->setText(QStringLiteral("cible"));
      QTest::keyClick(saisie, Qt::Key_Return);
    });
    DialogueFichierQt dialogues;
    const auto choix =
        dialogues.Afficher(nullptr, {SensDialogue::Enregistrer,
                                     QStringLiteral("Enregistrer le fichier de points sous"),
                                     filtre, 1, test::Racine(dossier)});
    QVERIFY(repondeur.vu);
    QVERIFY(!repondeur.gardeDeclenchee);
    QCOMPARE(vu.titre, QStringLiteral("Enregistrer le fichier de points sous"));
    QCOMPARE(vu.filtreSelectionne, QStringLiteral("Points avec valeur (*.ptv)"));
    QVERIFY(!vu.modeExistant);
    QVERIFY(choix.has_value());
    QCOMPARE(choix->nom, Q(dossier.Chemin("cible.ptm")));
    QCOMPARE(choix->indexFiltre, 2);
  }

  void cancelledDialogGivesNothing() {
    Repondeur repondeur([](QWidget* modale) { modale->close(); });
    DialogueFichierQt dialogues;
    const auto choix = dialogues.Afficher(nullptr, {SensDialogue::Ouvrir,
                                                    QStringLiteral("Ouvrir un fichier points"),
                                                    kFiltreOuverture,
                                                    1,
                                                    {}});
    QVERIFY(repondeur.vu);
    QVERIFY(!choix.has_value());
  }

  void messageBoxWithItsTitleIconAndOneButton_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("critique");
    QTest::addColumn<QString>("texteAffiche");
    QTest::newRow("bilan")
        << "1 ligne(s) lues dans le fichier source\r\n0 ligne(s) ignorée(s) lors de la conversion"
        << "Morvalis" << false
        << "1 ligne(s) lues dans le fichier source\n0 ligne(s) ignorée(s) lors de la conversion";
    QTest::newRow("erreur fatale")
        << "Le fichier a.ptp ne peut pas être ouvert, l'application va s'arrêter"
        << "Erreur fatale" << true
        << "Le fichier a.ptp ne peut pas être ouvert, l'application va s'arrêter";
  }

  void messageBoxWithItsTitleIconAndOneButton() {
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    QFETCH(bool, critique);
    QFETCH(QString, texteAffiche);
    QString titreVu, texteVu;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    Repondeur repondeur([&](QWidget* modale) {
      auto* boite = qobject_cast<QMessageBox*>(modale);
      if (boite == nullptr) return modale->close(), void();
      titreVu = boite->windowTitle();
      texteVu = boite->text();
      icone = boite->icon();
      boutons = boite->standardButtons();
      QTest::mouseClick(boite->button(QMessageBox::Ok), Qt::LeftButton);
    });
    BoiteMessageQt boite;
    boite.Afficher(TexteSystemeVersWindows1252(texte.toStdString()),
                   TexteSystemeVersWindows1252(titre.toStdString()), critique);
    QVERIFY(repondeur.vu);
    QVERIFY(!repondeur.gardeDeclenchee);
    QCOMPARE(titreVu, titre);
    QCOMPARE(texteVu, texteAffiche);
    QCOMPARE(icone, critique ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

 private:
  QTranslator traductions_;
};

}  // namespace
}  // namespace morvalis

QTEST_MAIN(morvalis::EssaiDialoguesQt)
#include "DialoguesQt_test.moc"
