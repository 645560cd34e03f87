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
#include <filesystem>

#include "io/Windows1252.h"
#include "ui/DemarrageQt.h"
#include "ui/FenetreDeTest.h"
#include "ui/FiltresFichier.h"
#include "ui/TexteFenetre.h"
#include "ui/logique/FenetrePrincipale.h"

namespace morvalis {
namespace {

using test::Q;
using test::Repondeur;

const QString kFiltreOuverture = QStringLiteral(
    "Points avec valeur (*.ptv)|*.ptv|Points avec précisions (*.ptp)|*.ptp|"
    "Points au format DC (*.pts)|*.pts");
const QStringList kFiltresOuverture = {
    "Points avec valeur (*.ptv)", "Points avec précisions (*.ptp)", "Points au format DC (*.pts)"};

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

// Finds the inner widgets by the object names Qt gives them in its widget-based dialog. If one is
// missing its text stays empty, so the comparison in the test fails instead of the process
// crashing.
DialogueVu Observer(QFileDialog& dialogue) {
  const auto* boutons = dialogue.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  const auto* regarder = dialogue.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  return {dialogue.windowTitle(),
          dialogue.nameFilters(),
          dialogue.selectedNameFilter(),
          dialogue.directory().absolutePath(),
          boutons != nullptr ? boutons->button(QDialogButtonBox::Cancel)->text() : QString(),
          regarder != nullptr ? regarder->text() : QString(),
          dialogue.fileMode() == QFileDialog::ExistingFiles};
}

// Each dialog test arms a Repondeur before it calls Afficher, since that call blocks until the
// window closes. The answer runs inside the window's event loop and has to end it; what it saw
// goes into locals, checked after Afficher returns.
class EssaiDialoguesQt : public QObject {
  Q_OBJECT

 private slots:
  // Comes before the tests, so the dialogs are built with French texts; if it fails, Qt Test runs
  // none of them.
  void initTestCase() { QVERIFY(InstallerTraductionsFrancaises(*qApp, traductions_)); }

  void filterTextsAsQtNameFilters_data() {
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QStringList>("filtresQt");
    QTest::newRow("ouverture") << kFiltreOuverture << kFiltresOuverture;
    QTest::newRow("une paire") << "Points avec précision (*.ptp)|*.ptp"
                               << QStringList{"Points avec précision (*.ptp)"};
    // Qt reads patterns from the parentheses, so a description without any gets its pattern added.
    QTest::newRow("motif absent de la description")
        << "Points|*.ptv" << QStringList{"Points (*.ptv)"};
    // Semicolons between patterns become the spaces that Qt expects.
    QTest::newRow("motifs séparés par ;")
        << "Points (*.ptv;*.ptp)|*.ptv;*.ptp" << QStringList{"Points (*.ptv *.ptp)"};
    // The pattern after the bar is the one that counts: it goes last, in parentheses of its own,
    // where Qt looks for it.
    QTest::newRow("autre motif entre parenthèses")
        << "Points (*.ptv)|*.ptp" << QStringList{"Points (*.ptv) (*.ptp)"};
    // A last description with no pattern after it gives no filter.
    QTest::newRow("description sans motif") << "A (*.a)|*.a|B" << QStringList{"A (*.a)"};
    QTest::newRow("vide") << "" << QStringList{};
  }

  void filterTextsAsQtNameFilters() {
    QFETCH(QString, filtre);
    QFETCH(QStringList, filtresQt);
    QCOMPARE(FiltresQt(filtre), filtresQt);
  }

  // The dialog opens on filter 1 and the answer moves it to the entry at position 2, so the result
  // must report 3. What Observer saw is taken before that move, which is why it still shows the
  // first filter.
  void openDialogReportsTheFileAndTheFilterLeftSelected() {
    test::DossierTemporaire dossier;
    const std::string existant = dossier.Chemin("lot.pts");
    test::EcrireFichier(existant, "");
    DialogueVu vu;
    Repondeur repondeur([&](QWidget* modale) {
      auto* dialogue = qobject_cast<QFileDialog*>(modale);
      // The comma expression closes an unexpected window and leaves the lambda in one statement;
      // without the close, its exec would hold the test until the guard fires.
      if (dialogue == nullptr) return modale->close(), void();
      vu = Observer(*dialogue);
      dialogue->selectNameFilter(kFiltresOuverture[2]);
      auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      saisie->setText(Q(existant));
      QTest::keyClick(saisie, Qt::Key_Return);
    });
    DialogueFichierQt dialogues;
    const auto choix = dialogues.Afficher(nullptr, {SensDialogue::Ouvrir,
                                                    QStringLiteral("Ouvrir un fichier points"),
                                                    FiltresOuverture(),
                                                    1,
                                                    test::Racine(dossier),
                                                    {}});
    QVERIFY(repondeur.vu);
    // The guard fires 30 seconds after the Repondeur is made and closes the modal window still
    // open; a run that needed it is a failure.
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

  // Moves the filter with a key press, because Qt emits filterSelected for the user's choice and
  // not for selectNameFilter. That signal changes the default suffix from ptv to ptm, so "cible"
  // comes back as cible.ptm with filter 2.
  void saveDialogGivesTheExtensionOfTheFilterChosen() {
    test::DossierTemporaire dossier;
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
                                     FiltresEnregistrement(GenreFormat::Ptp),
                                     1,
                                     test::Racine(dossier),
                                     {}});
    QVERIFY(repondeur.vu);
    QVERIFY(!repondeur.gardeDeclenchee);
    QCOMPARE(vu.titre, QStringLiteral("Enregistrer le fichier de points sous"));
    QCOMPARE(vu.filtreSelectionne, QStringLiteral("Points avec valeur (*.ptv)"));
    QVERIFY(!vu.modeExistant);
    QVERIFY(choix.has_value());
    QCOMPARE(choix->nom, Q(dossier.Chemin("cible.ptm")));
    QCOMPARE(choix->indexFiltre, 2);
  }

  // The source's base name with the extension of the selected filter, following the filter.
  void saveDialogProposesTheSourceNameFollowingTheFilter() {
    test::DossierTemporaire dossier;
    // The field's text before and after the filter changes: the proposal "lot-12" first gets .ptv,
    // then .ptm in its place rather than after it.
    QStringList noms;
    Repondeur repondeur([&](QWidget* modale) {
      auto* dialogue = qobject_cast<QFileDialog*>(modale);
      if (dialogue == nullptr) return modale->close(), void();
      auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      noms << saisie->text();
      QTest::keyClick(dialogue->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")),
                      Qt::Key_Down);
      noms << saisie->text();
      QTest::keyClick(saisie, Qt::Key_Return);
    });
    DialogueFichierQt dialogues;
    const auto choix =
        dialogues.Afficher(nullptr, {SensDialogue::Enregistrer,
                                     QStringLiteral("Enregistrer le fichier de points sous"),
                                     FiltresEnregistrement(GenreFormat::Ptp),
                                     1,
                                     test::Racine(dossier),
                                     QStringLiteral("lot-12")});
    QVERIFY(repondeur.vu);
    QCOMPARE(noms, QStringList({"lot-12.ptv", "lot-12.ptm"}));
    QVERIFY(choix.has_value());
    QCOMPARE(choix->nom, Q(dossier.Chemin("lot-12.ptm")));
    QCOMPARE(choix->indexFiltre, 2);
  }

  // The conversion would stop the program on a folder that does not exist: the dialog says so
  // and stays open.
  // The dialog stays open on a refused name with a box that says why: a folder that does not
  // exist, or, with the main window's check, the source itself and its log.
  void saveDialogRefusesWhatTheConversionCouldNotWrite_data() {
    QTest::addColumn<QString>("tape");
    // False leaves the request without a check of its own, so the dialog falls back to
    // ControlerNomCible.
    QTest::addColumn<bool>("controleDeLaFenetre");
    QTest::newRow("dossier absent") << "absent/cible.ptv" << false;
    QTest::newRow("la source") << "lot.ptp" << true;
    // Reaches the source through a folder and back, which a plain comparison of the texts would
    // miss.
    QTest::newRow("la source par un autre chemin") << "sous/../lot.ptp" << true;
    QTest::newRow("son journal") << "lot.ptp.log" << true;
  }

  // Types the name, lets an inner Repondeur read and close the box that refuses it, then cancels
  // the dialog, which must still be open. The result is therefore empty in each row.
  void saveDialogRefusesWhatTheConversionCouldNotWrite() {
    QFETCH(QString, tape);
    QFETCH(bool, controleDeLaFenetre);
    test::DossierTemporaire dossier;
    test::EtatDeTest t;
    FenetrePrincipale fenetre(t.etat);
    for (const char* nom : {"lot.ptp", "lot.ptp.log"}) test::EcrireFichier(dossier.Chemin(nom), "");
    // The folder has to exist for "sous/../lot.ptp" to resolve to the source.
    std::filesystem::create_directory(CheminSysteme(dossier.Chemin("sous")));
    // Makes lot.ptp the window's source, against which ControlerCible compares the typed name.
    fenetre.Ouvrir(FichiersChoisis{{dossier.Chemin("lot.ptp")}, 2});
    DemandeFichier demande{SensDialogue::Enregistrer,
                           QStringLiteral("Enregistrer le fichier de points sous"),
                           FiltresEnregistrement(GenreFormat::Ptp),
                           1,
                           test::Racine(dossier),
                           {}};
    ExistenceSysteme existence;
    // The lambda holds `fenetre` and `existence` by reference; both outlive the Afficher call that
    // uses it.
    if (controleDeLaFenetre)
      demande.controle = [&](const std::string& nom, int indexFiltre) {
        return fenetre.ControlerCible({nom, indexFiltre}, existence);
      };
    // The expected text comes from the same check, run on the full path of the typed name, so the
    // test follows any change of wording.
    const std::string nomTape = NomSysteme(test::Racine(dossier) + u'/' + tape);
    const QString attendu = DepuisUtf8(
        controleDeLaFenetre ? fenetre.ControlerCible({nomTape, 1}, existence).texte
                            : ControlerNomCible(nomTape, demande.filtres[0], existence).texte);
    // An empty expectation would equal `avertissement` left untouched, and the comparison would
    // pass without a box.
    QVERIFY(!attendu.isEmpty());
    QString avertissement;
    bool iconeDuProgramme = false;
    bool resteOuvert = false;
    Repondeur repondeur([&](QWidget* modale) {
      auto* dialogue = qobject_cast<QFileDialog*>(modale);
      if (dialogue == nullptr) return modale->close(), void();
      // Armed before the Return key: the box opens inside keyClick and blocks it until this answer
      // clicks OK.
      Repondeur boite([&](QWidget* interieure) {
        auto* message = qobject_cast<QMessageBox*>(interieure);
        if (message == nullptr) return interieure->close(), void();
        avertissement = message->text();
        iconeDuProgramme = !message->windowIcon().isNull();
        message->button(QMessageBox::Ok)->click();
      });
      auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      saisie->setText(tape);
      QTest::keyClick(saisie, Qt::Key_Return);
      // On failure QVERIFY only leaves the lambda, with the dialog still open; the outer guard
      // then closes it.
      QVERIFY(boite.vu);
      // Read before reject, which hides the dialog.
      resteOuvert = dialogue->isVisible();
      dialogue->reject();
    });
    DialogueFichierQt dialogues;
    const auto choix = dialogues.Afficher(nullptr, demande);
    QVERIFY(repondeur.vu);
    QVERIFY(!repondeur.gardeDeclenchee);
    QCOMPARE(avertissement, attendu);
    QVERIFY(iconeDuProgramme);
    QVERIFY(resteOuvert);
    QVERIFY(!choix.has_value());
    // The refusal must not create the missing folder either.
    QVERIFY(!std::filesystem::exists(dossier.Chemin("absent")));
  }

  void saveDialogAsksWhenTheNameDisagreesWithTheFilter_data() {
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("continuer");
    // The file name expected back; empty when the dialog has to end without a choice.
    QTest::addColumn<QString>("choisi");
    const QString question = QStringLiteral(
        "Le nom se termine par .ptm mais le filtre choisi écrit des points avec valeur (.ptv). "
        "Continuer ?");
    // Oui keeps the name as typed, although the selected filter writes .ptv.
    QTest::newRow("Oui") << "cible.ptm" << question << true << "cible.ptm";
    QTest::newRow("Non: le dialogue reste ouvert") << "cible.ptm" << question << false << "";
    // The extensions are compared without regard to case, so no box appears and `continuer` has no
    // effect.
    QTest::newRow("même extension, autre casse") << "cible.PTV"
                                                 << "" << false << "cible.PTV";
    // An extension that is not one of the point extensions raises no question and gets no .ptv
    // added.
    QTest::newRow("extension d'un autre genre") << "cible.txt"
                                                << "" << false << "cible.txt";
  }

  // The filter stays on the first one, .ptv, in each row. An empty `questionVue` at the end means
  // that no box came up.
  void saveDialogAsksWhenTheNameDisagreesWithTheFilter() {
    QFETCH(QString, tape);
    QFETCH(QString, question);
    QFETCH(bool, continuer);
    QFETCH(QString, choisi);
    test::DossierTemporaire dossier;
    QString questionVue;
    Repondeur repondeur([&](QWidget* modale) {
      auto* dialogue = qobject_cast<QFileDialog*>(modale);
      if (dialogue == nullptr) return modale->close(), void();
      // In rows without a question no inner event loop runs, so this Repondeur is destroyed before
      // its timer fires and never answers.
      Repondeur boite([&](QWidget* interieure) {
        auto* message = qobject_cast<QMessageBox*>(interieure);
        if (message == nullptr) return interieure->close(), void();
        questionVue = message->text();
        message->button(continuer ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      auto* saisie = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      saisie->setText(tape);
      QTest::keyClick(saisie, Qt::Key_Return);
      // After Non the dialog is still open and would block Afficher; after an accepted name it is
      // already hidden and must keep its result.
      if (dialogue->isVisible()) dialogue->reject();
    });
    DialogueFichierQt dialogues;
    const auto choix =
        dialogues.Afficher(nullptr, {SensDialogue::Enregistrer,
                                     QStringLiteral("Enregistrer le fichier de points sous"),
                                     FiltresEnregistrement(GenreFormat::Ptp),
                                     1,
                                     test::Racine(dossier),
                                     {}});
    QVERIFY(!repondeur.gardeDeclenchee);
    QCOMPARE(questionVue, question);
    QCOMPARE(choix.has_value(), !choisi.isEmpty());
    if (choix) QCOMPARE(choix->nom, Q(dossier.Chemin(choisi.toStdString())));
  }

  // Closing the window counts as a rejection, so Afficher returns before it reads the files.
  void cancelledDialogGivesNothing() {
    Repondeur repondeur([](QWidget* modale) { modale->close(); });
    DialogueFichierQt dialogues;
    const auto choix = dialogues.Afficher(nullptr, {SensDialogue::Ouvrir,
                                                    QStringLiteral("Ouvrir un fichier points"),
                                                    FiltresOuverture(),
                                                    1,
                                                    {},
                                                    {}});
    QVERIFY(repondeur.vu);
    QVERIFY(!choix.has_value());
  }

  void messageBoxWithItsTitleIconAndOneButton_data() {
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("titre");
    QTest::addColumn<bool>("critique");
    // Differs from `texte` where the source has CR LF, of which the label must keep the LF alone.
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

  // The texts go in as Windows-1252, the engine's encoding, and are compared after the box has
  // converted them back, so the accents check both directions.
  void messageBoxWithItsTitleIconAndOneButton() {
    QFETCH(QString, texte);
    QFETCH(QString, titre);
    QFETCH(bool, critique);
    QFETCH(QString, texteAffiche);
    QString titreVu, texteVu;
    bool iconeDuProgramme = false;
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QMessageBox::StandardButtons boutons;
    Repondeur repondeur([&](QWidget* modale) {
      auto* boite = qobject_cast<QMessageBox*>(modale);
      if (boite == nullptr) return modale->close(), void();
      titreVu = boite->windowTitle();
      texteVu = boite->text();
      icone = boite->icon();
      iconeDuProgramme = !boite->windowIcon().isNull();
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
    QVERIFY(iconeDuProgramme);
    // QCOMPARE wants both sides of one type, hence the single button wrapped as a set of flags.
    QCOMPARE(boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
  }

 private:
  // A member because an installed translator is not owned by Qt's application and has to live as
  // long as the tests.
  QTranslator traductions_;
};

}  // namespace
}  // namespace morvalis

// Makes the QApplication that the widgets and qApp need, then runs the slots. The include below is
// needed because the class with Q_OBJECT stands in a .cpp file.
QTEST_MAIN(morvalis::EssaiDialoguesQt)
#include "DialoguesQt_test.moc"
