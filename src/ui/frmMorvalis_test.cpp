// The main window driven through its menus, with scripted file dialogs and the real engine.
#include "ui/frmMorvalis.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "io/Windows1252.h"
#include "shell/MorvalisMain.h"
#include "ui/FenetreDeTest.h"
#include "ui/TexteFenetre.h"
#include "ui/frmAPropos.h"
#include "ui/frmBilan.h"
#include "ui/frmBilanLot.h"
#include "ui/frmConvertirPtDCEnPtVal.h"
#include "ui/frmConvertirPtValEnPtPrecFiab.h"
#include "ui/frmJournal.h"

namespace morvalis {
namespace {

namespace fs = std::filesystem;
using test::Q;

// The bundled example with this extension. The same bytes serve as the window's source and as the
// engine's, so that their results can be compared.
std::string Exemple(const std::string& extension) {
  return test::LireFichier(std::string(MORVALIS_EXAMPLES_DIR) + "/lot-12" + extension);
}

// What the engine gives for this source and conversion, run on its own in batch mode.
test::FichiersDeConversion ConversionDuMoteur(
    const std::string& extensionSource, const std::string& extensionCible,
    const std::function<ResultatConversion(EtatGlobal&)>& conversion) {
  // The expected result never passes through the window: a difference then points to what the
  // window adds, such as a wrong conversion chosen or a wrong option passed.
  return test::ExecuterSurSource(Exemple(extensionSource), extensionSource, extensionCible,
                                 conversion);
}

// The files of a fresh scratch folder, sorted by name.
const std::vector<std::string> kExemples = {"lot.ptp", "lot.pts", "lot.ptv"};

// A main window over a scratch folder holding the bundled examples.
struct Banc {
  // The window is built on the state and services held by t; the files are written afterwards, as
  // building the window needs none of them.
  Banc() : fenetre(t.etat, t.fenetre) {
    for (const char* extension : {".ptp", ".ptv", ".pts"})
      test::EcrireFichier(Chemin(std::string("lot") + extension), Exemple(extension));
  }
  std::string Chemin(const std::string& nom) const { return dossier.Chemin(nom); }
  // The scripted answer must be set before the trigger, because the handler runs inside trigger():
  // when this returns, the dialog has been answered and the source is open or refused.
  void Ouvrir(const std::string& nom, int indexFiltre) {
    t.dialogues.Repondre(Q(Chemin(nom)), indexFiltre);
    fenetre.mnuOuvrir->trigger();
  }
  // With its option-free kinds the whole conversion is over on return; with the others the option
  // dialog is up and no target has been written yet. The item must be enabled, as trigger() does
  // nothing on a disabled action.
  void EnregistrerSous(const std::string& nom, int indexFiltre) {
    t.dialogues.Repondre(Q(Chemin(nom)), indexFiltre);
    fenetre.mnuEnregistrerSous->trigger();
  }
  // Every entry of the folder is listed, so a leftover temporary file or an unexpected log shows
  // up in a comparison. A directory walk has no fixed order, hence the sort.
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier.Chemin("")))
      noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  // The order of these members matters: the window refers to t, so it is built after it and
  // destroyed before it, and the folder outlives both.
  test::DossierTemporaire dossier;
  test::EtatFenetreDeTest t;
  frmMorvalis fenetre;
};

// A caption as it is seen: the "&" that marks its access key is not shown.
QString Vu(QString texte) { return texte.remove(u'&'); }

// A separator is given as "-", so one comparison checks the captions, their order and the places
// of the separators.
QStringList Libelles(const QMenu* menu) {
  QStringList libelles;
  for (const QAction* action : menu->actions())
    libelles << (action->isSeparator() ? QStringLiteral("-") : Vu(action->text()));
  return libelles;
}

// The access key of a caption: the letter after its "&".
QString Mnemonique(const QString& texte) {
  // For a caption such as "&Fichier" the position is 0 and the result is "F". Without any "&"
  // indexOf gives -1 and the result is empty, which matches no expected key.
  const qsizetype position = texte.indexOf(u'&');
  return position < 0 ? QString() : texte.mid(position + 1, 1);
}

// Enabled state of Fermer, Enregistrer sous..., Mise en page... and Imprimer..., in this order.
QList<bool> EtatsDesMenus(const frmMorvalis& fenetre) {
  return {fenetre.mnuFermer->isEnabled(), fenetre.mnuEnregistrerSous->isEnabled(),
          fenetre.mnuMettreEnPage->isEnabled(), fenetre.mnuImprimer->isEnabled()};
}

// A log's lines in UTF-8, as ExecuterSurSource gives them.
std::vector<std::string> Journal(const std::string& nom) {
  // The files are in Windows-1252 and the expected texts here are in UTF-8; accented lines would
  // differ without this conversion.
  auto lignes = test::LignesDuFichier(nom);
  for (auto& ligne : lignes) ligne = Windows1252VersUtf8(ligne);
  return lignes;
}

// The log without the lines that differ from one run to another: the date and the two names.
std::vector<std::string> SansDateNiNoms(std::vector<std::string> journal) {
  // Lines are counted from 0. They are emptied and not removed, so the other lines keep their
  // places. at() throws on a log of fewer than six lines, which fails the test instead of reading
  // past the end.
  for (std::size_t ligne : {1, 3, 5}) journal.at(ligne).clear();
  return journal;
}

std::string DossierParent(const std::string& nom) { return fs::path(nom).parent_path().string(); }

// A .ptp source of four times the lines between two advances of a run: the first line of the
// example, repeated.
std::string SourceLongue() {
  const std::string exemple = Exemple(".ptp");
  // The + 1 keeps the line feed, without which the repeated lines would run together into a single
  // one.
  const std::string ligne = exemple.substr(0, exemple.find('\n') + 1);
  std::string source;
  // Several advances make sure that a click handled at the first one still finds work ahead of it
  // to interrupt.
  for (int i = 0; i < 4 * SuiviConversion::kLignesEntreAvancees; ++i) source += ligne;
  return source;
}

// The progress dialog's "Annuler", once the dialog shows.
void CliquerAnnuler() {
  // The dialog is looked for by name among the top-level windows. If it is not up, nothing is
  // clicked; the run then goes to its end and the checks of the test that scheduled the click
  // fail.
  for (QWidget* fenetre : QApplication::topLevelWidgets())
    if (fenetre->objectName() == QStringLiteral("frmProgression") && fenetre->isVisible())
      QTest::mouseClick(fenetre->findChild<QPushButton*>(QStringLiteral("btnAnnuler")),
                        Qt::LeftButton);
}

const std::string kLigneInterruption = "La conversion a été interrompue par l'utilisateur";

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows of the
// one it is named after. Each test builds its own Banc, so none depends on what another left
// behind.
class EssaiFrmMorvalis : public QObject {
  Q_OBJECT

 private slots:
  void captionsAndMenusAtStart() {
    Banc banc;
    QCOMPARE(banc.fenetre.windowTitle(),
             QStringLiteral("Convertir fichier de points aux formats KX"));
    QCOMPARE(banc.fenetre.menuBar()->actions().size(), 2);
    QCOMPARE(Vu(banc.fenetre.mnuFichier->title()), QStringLiteral("Fichier"));
    QCOMPARE(Vu(banc.fenetre.Aide->title()), QStringLiteral("?"));
    // The "?" is its own access key: the title holds an "&" before it, which Vu takes away in the
    // line above.
    QCOMPARE(Mnemonique(banc.fenetre.Aide->title()), QStringLiteral("?"));
    QCOMPARE(Libelles(banc.fenetre.mnuFichier),
             QStringList({"Ouvrir...", "Ouvrir un journal...", "Fermer", "-",
                          "Enregistrer sous...", "-", "Mise en page...", "Imprimer...", "-",
                          "Quitter"}));
    QCOMPARE(Libelles(banc.fenetre.Aide), QStringList({"A Propos de..."}));
    QVERIFY(banc.fenetre.mnuOuvrir->isEnabled());
    QVERIFY(banc.fenetre.mnuQuitter->isEnabled());
    QVERIFY(banc.fenetre.mnuAPropos->isEnabled());
    QCOMPARE(EtatsDesMenus(banc.fenetre), QList<bool>({false, false, false, false}));
    // The titles are set by the constructor, so they can be read before either dialog has been
    // shown.
    QCOMPARE(banc.fenetre.objOuvrirFichier.titre, QStringLiteral("Ouvrir un fichier points"));
    QCOMPARE(banc.fenetre.objEnregistrerFichierSous.titre,
             QStringLiteral("Enregistrer le fichier de points sous"));
  }

  // One window goes through all the steps, each starting from where the last one ended. A
  // cancelled Open on an empty window opens nothing, a cancelled or completed Save as keeps the
  // source open, and after Fermer a source can be opened again.
  void menuStatesThroughOpenCloseAndSaveAs() {
    Banc banc;
    const struct {
      const char* etape;
      std::function<void()> faire;
      QList<bool> menus;
    } etapes[] = {
        {"Ouvrir annulé",
         [&] {
           banc.t.dialogues.Annuler();
           banc.fenetre.mnuOuvrir->trigger();
         },
         {false, false, false, false}},
        {"Ouvrir", [&] { banc.Ouvrir("lot.ptp", 2); }, {true, true, false, false}},
        {"Enregistrer sous annulé",
         [&] {
           banc.t.dialogues.Annuler();
           banc.fenetre.mnuEnregistrerSous->trigger();
         },
         {true, true, false, false}},
        {"Enregistrer sous",
         [&] { banc.EnregistrerSous("lot.ptv", 1); },
         {true, true, false, false}},
        {"Fermer", [&] { banc.fenetre.mnuFermer->trigger(); }, {false, false, false, false}},
        {"Ouvrir à nouveau", [&] { banc.Ouvrir("lot.ptv", 1); }, {true, true, false, false}},
    };
    for (const auto& etape : etapes) {
      etape.faire();
      // The step's name is the failure message, as the loop would otherwise not tell which step
      // went wrong.
      QVERIFY2(EtatsDesMenus(banc.fenetre) == etape.menus, etape.etape);
    }
  }

  // The recorded types do not follow the order of the filters: filters 1, 2 and 3 give types 1, 0
  // and 4.
  void openRecordsTheSourceByTheFilter_data() {
    QTest::addColumn<int>("indexFiltre");
    QTest::addColumn<int>("typeSource");
    QTest::newRow("Points avec valeur") << 1 << 1;
    QTest::newRow("Points avec précisions") << 2 << 0;
    QTest::newRow("Points au format DC") << 3 << 4;
  }

  void openRecordsTheSourceByTheFilter() {
    QFETCH(int, indexFiltre);
    QFETCH(int, typeSource);
    Banc banc;
    // Values that Open has to replace: the counts must come back to 0, and -1 is the expected type
    // of no row, so a type left untouched cannot pass for a right one.
    banc.t.etat.NbErreursLecture = 3;
    banc.t.etat.NbErreursEcriture = 4;
    banc.t.etat.TypeFichierSource = -1;
    // A name of no point kind: the filter alone tells the kind.
    test::EcrireFichier(banc.Chemin("lot.dat"), Exemple(".ptp"));
    banc.Ouvrir("lot.dat", indexFiltre);
    // Removed so that the folder can be compared with the bundled examples at the end.
    std::filesystem::remove(banc.Chemin("lot.dat"));
    QCOMPARE(banc.t.etat.TypeFichierSource, typeSource);
    QCOMPARE(banc.t.etat.NomFichierSource, banc.Chemin("lot.dat"));
    QCOMPARE(banc.t.etat.NomFichierLog, banc.Chemin("lot.dat.log"));
    QCOMPARE(banc.t.etat.NbErreursLecture, 0);
    QCOMPARE(banc.t.etat.NbErreursEcriture, 0);
    const DemandeFichier& demande = banc.t.dialogues.demandes.at(0);
    QVERIFY(demande.sens == SensDialogue::Ouvrir);
    QCOMPARE(demande.titre, QStringLiteral("Ouvrir un fichier points"));
    QCOMPARE(DepuisUtf8(TexteFiltre(demande.filtres)),
             QStringLiteral("Points avec valeur (*.ptv)|*.ptv|Points avec précisions "
                            "(*.ptp)|*.ptp|Points au format DC (*.pts)|*.pts"));
    // The dialog is proposed with the first filter in each row; indexFiltre is what the scripted
    // user answers, not what is proposed.
    QCOMPARE(demande.indexFiltre, 1);
    // Opening sets the log's name but writes no log: the folder holds just the three examples.
    QCOMPARE(banc.Fichiers(), kExemples);
  }

  // A .ptv name opened with the .ptp filter: which kind is asked, "Annuler" opens nothing.
  void aNameOfAnotherKindThanTheFilterIsAsked_data() {
    // For lot.ptv opened with filter 2, the name stands for type 1 and the filter for type 0. With
    // "Annuler" the type stays at the -1 set before opening.
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("typeSource");
    QTest::newRow("selon le nom") << "Points avec valeur (.ptv)" << 1;
    QTest::newRow("selon le filtre") << "Points avec précisions (.ptp)" << 0;
    QTest::newRow("Annuler") << "Annuler" << -1;
  }

  void aNameOfAnotherKindThanTheFilterIsAsked() {
    QFETCH(QString, bouton);
    QFETCH(int, typeSource);
    Banc banc;
    banc.t.etat.TypeFichierSource = -1;
    QString question;
    QStringList boutons;
    // The question is modal and blocks inside Ouvrir, so its answer has to be in place before the
    // call.
    test::Repondeur repondeur([&](QWidget* modale) {
      auto* boite = qobject_cast<QMessageBox*>(modale);
      // Some other modal window is closed, so that the test fails on its checks instead of waiting
      // for ever.
      if (boite == nullptr) return modale->close(), void();
      question = boite->text();
      for (QAbstractButton* b : boite->buttons()) {
        // The captions are all collected, not just up to the wanted one, since their number is
        // checked below.
        boutons << Vu(b->text());
        if (Vu(b->text()) == bouton) b->click();
      }
    });
    banc.Ouvrir("lot.ptv", 2);
    QVERIFY(repondeur.vu);
    QVERIFY2(question.startsWith(QStringLiteral("Le nom de lot.ptv se termine par .ptv")),
             qPrintable(question));
    QCOMPARE(boutons.size(), 3);
    QCOMPARE(banc.t.etat.TypeFichierSource, typeSource);
    // Fermer is enabled only if something was opened, so it must be disabled in the "Annuler" row,
    // where the type is -1.
    QCOMPARE(EtatsDesMenus(banc.fenetre).at(0), typeSource >= 0);
  }

  // An empty dialogue column means that the conversion runs at once, with no option dialog.
  // filtreSource also picks the source file, as its number is the index into the names of the
  // test.
  void saveAsFollowsTheSourceKindAndTheFilter_data() {
    QTest::addColumn<int>("filtreSource");
    QTest::addColumn<QString>("filtreCible");
    QTest::addColumn<int>("indexCible");
    QTest::addColumn<QString>("dialogue");
    QTest::newRow(".ptp en .ptv")
        << 2 << "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm" << 1 << "";
    QTest::newRow(".ptp en .ptm")
        << 2 << "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm" << 2 << "";
    QTest::newRow(".ptv en .ptp") << 1 << "Points avec précision (*.ptp)|*.ptp" << 1
                                  << "frmConvertirPtValEnPtPrecFiab";
    QTest::newRow(".pts en .ptv") << 3 << "Points avec valeur (*.ptv)|*.ptv" << 1
                                  << "frmConvertirPtDCEnPtVal";
  }

  void saveAsFollowsTheSourceKindAndTheFilter() {
    QFETCH(int, filtreSource);
    QFETCH(QString, filtreCible);
    QFETCH(int, indexCible);
    QFETCH(QString, dialogue);
    // Filters are counted from 1, so place 0 is never used: filter 2 gives lot.ptp.
    const char* sources[] = {"", "lot.ptv", "lot.ptp", "lot.pts"};
    Banc banc;
    banc.fenetre.show();
    banc.Ouvrir(sources[filtreSource], filtreSource);
    banc.EnregistrerSous("cible", indexCible);
    // Request 0 was the one of Open; request 1 is the one of Save as.
    const DemandeFichier& demande = banc.t.dialogues.demandes.at(1);
    QVERIFY(demande.sens == SensDialogue::Enregistrer);
    QCOMPARE(demande.titre, QStringLiteral("Enregistrer le fichier de points sous"));
    QCOMPARE(DepuisUtf8(TexteFiltre(demande.filtres)), filtreCible);
    QCOMPARE(demande.indexFiltre, 1);
    // The target's name is recorded as soon as Save as is answered, even when the conversion still
    // waits for its options.
    QCOMPARE(banc.t.etat.NomFichierCible, banc.Chemin("cible"));
    QStringList attendues = {"frmMorvalis"};
    if (!dialogue.isEmpty()) attendues << dialogue;
    // The names are compared in sorted order, where frmConvertir... comes before frmMorvalis.
    attendues.sort();
    QCOMPARE(test::FenetresVisibles(), attendues);
    // Only a .ptp source is converted at once; the others wait for their option dialog.
    QCOMPARE(fs::exists(banc.Chemin("cible")), dialogue.isEmpty());
  }

  // The target is named with the extension of the other format in each row, so a choice made from
  // the name would give the wrong content.
  void ptpSourceConvertedByTheSaveFilterNotTheName_data() {
    QTest::addColumn<int>("indexCible");
    QTest::newRow("Points avec valeur") << 1;
    QTest::newRow("Points au format TQ27") << 2;
  }

  void ptpSourceConvertedByTheSaveFilterNotTheName() {
    QFETCH(int, indexCible);
    const bool versPtv = indexCible == 1;
    const auto attendu = versPtv ? ConversionDuMoteur(".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal)
                                 : ConversionDuMoteur(".ptp", ".ptm", ConvertirPtPrecFiabEnPtTQ27);
    Banc banc;
    banc.Ouvrir("lot.ptp", 2);
    // The name says .ptm or .ptv; the filter decides.
    const std::string cible = versPtv ? "cible.ptm" : "cible.ptv";
    banc.EnregistrerSous(cible, indexCible);
    QVERIFY(test::LireFichier(banc.Chemin(cible)) == attendu.cible);
    const auto journal = Journal(banc.Chemin("lot.ptp.log"));
    // The date and the names differ between the two runs; everything else in the log must be the
    // same line for line.
    QVERIFY(SansDateNiNoms(journal) == SansDateNiNoms(attendu.journal));
    QCOMPARE(Q(journal.at(5)), Q(banc.Chemin(cible)));
    // The statistics come in the statistics box, which names the target and the log.
    QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
    const BilanAvecFichiers& bilan = banc.t.bilans.bilans.front().bilan;
    for (std::size_t ligne = 0; ligne < bilan.lignes.size(); ++ligne)
      QCOMPARE(Q(Windows1252VersUtf8(bilan.lignes[ligne])),
               Q(attendu.journal[attendu.journal.size() - 4 + ligne]));
    QCOMPARE(Q(bilan.nomCible), Q(banc.Chemin(cible)));
    QCOMPARE(Q(bilan.nomJournal), Q(banc.Chemin("lot.ptp.log")));
    QVERIFY(banc.t.boites.boites.empty());
    // Window mode reports through its boxes; nothing may reach the console.
    QCOMPARE(Q(banc.t.console.sortie), QString());
  }

  void ptvSavedAsPtpGivesWhatTheCommandLineGives() {
    // morvalis lot.ptv lot.ptp 2000 OD, run by the engine in batch mode.
    test::EtatDeTest lot;
    test::DossierTemporaire dossierLot;
    test::EcrireFichier(dossierLot.Chemin("lot.ptv"), Exemple(".ptv"));
    const std::string arguments =
        dossierLot.Chemin("lot.ptv") + " " + dossierLot.Chemin("lot.ptp") + " 2000 OD";
    // The reference run must succeed first, otherwise the comparisons below would have nothing
    // valid to compare with.
    QCOMPARE(Main(lot.etat, arguments, nullptr), kStatutTermine);

    Banc banc;
    banc.Ouvrir("lot.ptv", 1);
    banc.EnregistrerSous("fenetre.ptp", 1);
    // Save as has only loaded the option dialog at this point. It is a child of the main window,
    // which is how it can be found.
    auto* options = banc.fenetre.findChild<frmConvertirPtValEnPtPrecFiab*>();
    QVERIFY(options != nullptr);
    // The same scale and theme as on the command line above; any other choice would be a different
    // conversion.
    options->lstEchelle->setCurrentText(QStringLiteral("2000"));
    options->lstTheme->setCurrentText(QStringLiteral("OD"));
    QTest::mouseClick(options->btnConvertir, Qt::LeftButton);

    // Both targets are compared byte for byte, which covers line ends and encoding too.
    QVERIFY(test::LireFichier(banc.Chemin("fenetre.ptp")) ==
            test::LireFichier(dossierLot.Chemin("lot.ptp")));
    const auto journal = Journal(banc.Chemin("lot.ptv.log"));
    QVERIFY(SansDateNiNoms(journal) == SansDateNiNoms(Journal(dossierLot.Chemin("lot.ptv.log"))));
    QCOMPARE(Q(journal.at(3)), Q(banc.Chemin("lot.ptv")));
    QCOMPARE(Q(journal.at(5)), Q(banc.Chemin("fenetre.ptp")));
  }

  // The 3 given to the engine and the "OD" chosen in the list must stand for the same theme. If
  // either numbering moves without the other, the two targets may differ.
  void ptsSourceConvertedThroughItsDialog() {
    const auto attendu = ConversionDuMoteur(
        ".pts", ".ptv", [](EtatGlobal& etat) { return ConvertirPtDCEnPtVal(etat, 3); });
    Banc banc;
    banc.Ouvrir("lot.pts", 3);
    banc.EnregistrerSous("cible.ptv", 1);
    auto* options = banc.fenetre.findChild<frmConvertirPtDCEnPtVal*>();
    QVERIFY(options != nullptr);
    options->lstTheme->setCurrentText(QStringLiteral("OD"));
    QTest::mouseClick(options->btnConvertir, Qt::LeftButton);
    QVERIFY(test::LireFichier(banc.Chemin("cible.ptv")) == attendu.cible);
    QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
  }

  // Both dialogs are cancelled with a source already open. That source must stay, the target's
  // name must stay empty, and no file, not even a log, may appear beside the examples.
  void cancellingWritesNothing() {
    Banc banc;
    banc.Ouvrir("lot.ptp", 2);
    const std::string source = banc.t.etat.NomFichierSource;
    banc.t.dialogues.Annuler();
    banc.fenetre.mnuOuvrir->trigger();
    banc.t.dialogues.Annuler();
    banc.fenetre.mnuEnregistrerSous->trigger();
    QCOMPARE(Q(banc.t.etat.NomFichierSource), Q(source));
    QCOMPARE(Q(banc.t.etat.NomFichierCible), QString());
    QCOMPARE(banc.Fichiers(), kExemples);
    QVERIFY(banc.t.boites.boites.empty());
  }

  // The first Open has no folder to start from. Save as starts in the source's folder, and the
  // next Open starts in the folder of the last target, though no source was ever taken from there.
  void dialogsStartInTheFoldersUsed() {
    Banc banc;
    const std::string ailleurs = banc.Chemin("ailleurs");
    fs::create_directory(ailleurs);
    banc.Ouvrir("lot.ptp", 2);
    banc.t.dialogues.Repondre(Q(ailleurs + "/cible.ptv"), 1);
    banc.fenetre.mnuEnregistrerSous->trigger();
    banc.t.dialogues.Annuler();
    banc.fenetre.mnuOuvrir->trigger();
    const auto& demandes = banc.t.dialogues.demandes;
    QCOMPARE(demandes.size(), std::size_t{3});
    QCOMPARE(demandes[0].dossier, QString());
    QCOMPARE(demandes[1].dossier, Q(DossierParent(banc.Chemin("lot.ptp"))));
    QCOMPARE(demandes[2].dossier, Q(ailleurs));
  }

  void closingTheWindowEndsTheProgramDialogsIncluded_data() {
    QTest::addColumn<bool>("parQuitter");
    QTest::newRow("case de fermeture") << false;
    QTest::newRow("Quitter") << true;
  }

  // Three windows are put up first, so that hiding them all can be seen. Both ways out must emit
  // FinDemandee exactly once: a second signal from hiding or closing would make the count 2.
  void closingTheWindowEndsTheProgramDialogsIncluded() {
    QFETCH(bool, parQuitter);
    Banc banc;
    QSignalSpy fin(&banc.fenetre, &frmMorvalis::FinDemandee);
    banc.fenetre.show();
    banc.Ouvrir("lot.ptv", 1);
    banc.EnregistrerSous("cible.ptp", 1);
    banc.fenetre.mnuAPropos->trigger();
    QCOMPARE(test::FenetresVisibles(),
             QStringList({"frmAPropos", "frmConvertirPtValEnPtPrecFiab", "frmMorvalis"}));
    if (parQuitter)
      banc.fenetre.mnuQuitter->trigger();
    else
      banc.fenetre.close();
    QCOMPARE(fin.count(), 1);
    QCOMPARE(test::FenetresVisibles(), QStringList());
  }

  void longConversionShowsProgressBeforeTheStatistics() {
    Banc banc;
    test::EcrireFichier(banc.Chemin("long.ptp"), SourceLongue());
    QStringList progressions;
    // The label is read as each progress window is shown, because the dialog is no longer up when
    // EnregistrerSous returns.
    Espion espion([&](QObject* objet) {
      if (objet->objectName() == QStringLiteral("frmProgression"))
        progressions << objet->findChild<QLabel*>(QStringLiteral("lblProgression"))->text();
    });
    banc.fenetre.show();
    banc.Ouvrir("long.ptp", 2);
    banc.EnregistrerSous("long.ptv", 1);
    QVERIFY(!progressions.isEmpty());
    QVERIFY2(progressions.front().startsWith(QStringLiteral("Conversion en cours : ")),
             qPrintable(progressions.front()));
    QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
    // The windows were noted as the statistics box came up: the progress dialog must already be
    // gone by then.
    QCOMPARE(banc.t.bilans.bilans.front().fenetresVisibles, QStringList({"frmMorvalis"}));
    // The state must not keep a pointer to the tracking of a run that is over.
    QVERIFY(banc.t.etat.Suivi == nullptr);
  }

  // Annuler stops the run: the earlier target is kept byte for byte, no temporary file is left,
  // the log ends with the stop; a box says so and the window goes on, ready for another run.
  void annulerStopsALongRunAndKeepsTheEarlierTarget() {
    Banc banc;
    const std::string source = SourceLongue();
    test::EcrireFichier(banc.Chemin("long.ptp"), source);
    // A content no conversion would produce, so that a target partly or wholly rewritten cannot be
    // mistaken for the earlier one.
    const std::string ancienne = "cible d'une autre conversion\r\n";
    test::EcrireFichier(banc.Chemin("cible.ptv"), ancienne);
    banc.fenetre.show();
    banc.Ouvrir("long.ptp", 2);
    // The click comes while the run lets the windows react, at its first advance.
    QTimer::singleShot(0, &CliquerAnnuler);
    banc.EnregistrerSous("cible.ptv", 1);
    QVERIFY(test::LireFichier(banc.Chemin("cible.ptv")) == ancienne);
    // The log stays although the run was stopped; the list would also show any temporary file left
    // beside the target.
    QCOMPARE(banc.Fichiers(), std::vector<std::string>({"cible.ptv", "long.ptp", "long.ptp.log",
                                                        "lot.ptp", "lot.pts", "lot.ptv"}));
    const auto journal = Journal(banc.Chemin("long.ptp.log"));
    QCOMPARE(Q(journal.back()), Q(kLigneInterruption));
    QVERIFY(banc.t.bilans.bilans.empty());
    // A stop gives one message box and no statistics box. It is an ordinary notice, hence no
    // critical icon.
    QCOMPARE(banc.t.boites.boites.size(), std::size_t{1});
    const test::BoiteVue& boite = banc.t.boites.boites.front();
    QCOMPARE(boite.texte,
             QStringLiteral("Conversion interrompue : le fichier cible n'a pas été modifié."));
    QVERIFY(!boite.iconeCritique);
    QCOMPARE(boite.fenetresVisibles, QStringList({"frmMorvalis"}));
    QVERIFY(banc.fenetre.isVisible() && banc.fenetre.isEnabled());
    QCOMPARE(EtatsDesMenus(banc.fenetre), QList<bool>({true, true, false, false}));

    // The same window and the same source run again without being reopened, which shows that the
    // stop left nothing behind in the state.
    banc.EnregistrerSous("cible.ptv", 1);
    QVERIFY(test::LireFichier(banc.Chemin("cible.ptv")) ==
            test::ExecuterSurSource(source, ".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal).cible);
    // One box in all: the stopped run gave none and the completed one gave its own.
    QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
  }

  // Closing the main window during a run asks: "Oui" stops the run and then ends the program,
  // "Non" lets the run end as usual.
  void closingTheWindowDuringARunAsks_data() {
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
  }

  void closingTheWindowDuringARunAsks() {
    QFETCH(bool, oui);
    Banc banc;
    const std::string source = SourceLongue();
    test::EcrireFichier(banc.Chemin("long.ptp"), source);
    QSignalSpy fin(&banc.fenetre, &frmMorvalis::FinDemandee);
    banc.fenetre.show();
    banc.Ouvrir("long.ptp", 2);
    std::optional<test::Repondeur> repondeur;
    // Everything in here happens while EnregistrerSous is still running: the timer fires when the
    // run lets events through. The responder is created there, just before close() brings up the
    // question it is to answer.
    QTimer::singleShot(0, [&] {
      repondeur.emplace([&](QWidget* modale) {
        auto* question = qobject_cast<QMessageBox*>(modale);
        if (question == nullptr) return modale->close(), void();
        // The run waits for the answer.
        QCOMPARE(fin.count(), 0);
        question->button(oui ? QMessageBox::Yes : QMessageBox::No)->click();
      });
      banc.fenetre.close();
    });
    banc.EnregistrerSous("cible.ptv", 1);
    // The first half fails if the timer never fired, in which case the optional is still empty and
    // must not be dereferenced.
    QVERIFY(repondeur && repondeur->vu);
    // Unlike Annuler, closing the window gives no box to say that the run was interrupted.
    QVERIFY(banc.t.boites.boites.empty());
    if (oui) {
      QCOMPARE(fin.count(), 1);
      // No target existed before this run, so a stopped run must leave none.
      QVERIFY(!fs::exists(banc.Chemin("cible.ptv")));
      QCOMPARE(Q(Journal(banc.Chemin("long.ptp.log")).back()), Q(kLigneInterruption));
      QVERIFY(banc.t.bilans.bilans.empty());
    } else {
      // "Non" is as if the window had not been closed: no end is asked for, the window stays and
      // the run gives its target and its statistics.
      QCOMPARE(fin.count(), 0);
      QVERIFY(banc.fenetre.isVisible());
      QVERIFY(test::LireFichier(banc.Chemin("cible.ptv")) ==
              test::ExecuterSurSource(source, ".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal).cible);
      QCOMPARE(banc.t.bilans.bilans.size(), std::size_t{1});
    }
  }

  void accessKeysAndShortcuts() {
    Banc banc;
    const frmMorvalis& f = banc.fenetre;
    QCOMPARE(Mnemonique(f.mnuFichier->title()), QStringLiteral("F"));
    // "F" serves both Fichier and Fermer without a clash, since one is in the menu bar and the
    // other inside the open menu.
    const struct {
      const QAction* action;
      const char* touche;
      const char* raccourci;
    } attendus[] = {{f.mnuOuvrir, "O", "Ctrl+O"},
                    {f.mnuFermer, "F", "Ctrl+W"},
                    {f.mnuEnregistrerSous, "E", "Ctrl+Shift+S"},
                    {f.mnuQuitter, "Q", "Ctrl+Q"},
                    {f.mnuAPropos, "P", "F1"}};
    for (const auto& attendu : attendus) {
      QCOMPARE(Mnemonique(attendu.action->text()), QLatin1String(attendu.touche));
      // Compared as key sequences, not as text, so the way a shortcut is spelled plays no part.
      QCOMPARE(attendu.action->shortcut(), QKeySequence(QLatin1String(attendu.raccourci)));
    }
  }

  // The whole File menu from the keyboard, as a user without a mouse goes through it.
  void drivenFromTheKeyboard() {
    Banc banc;
    QSignalSpy fin(&banc.fenetre, &frmMorvalis::FinDemandee);
    banc.fenetre.show();
    // Shortcuts reach only the active window, so the test waits for the activation before it sends
    // a key.
    QApplication::setActiveWindow(&banc.fenetre);
    QVERIFY(QTest::qWaitForWindowActive(&banc.fenetre));
    QTest::keyClick(&banc.fenetre, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(banc.fenetre.mnuFichier->isVisible());
    // The first Escape closes the menu, the second takes the keyboard focus off the menu bar. Left
    // there, it could take the keys meant for the shortcuts below.
    QTest::keyClick(banc.fenetre.mnuFichier, Qt::Key_Escape);
    QTest::keyClick(banc.fenetre.menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!banc.fenetre.mnuFichier->isVisible());

    banc.t.dialogues.Repondre(Q(banc.Chemin("lot.ptp")), 2);
    QTest::keySequence(&banc.fenetre, QKeySequence(QStringLiteral("Ctrl+O")));
    QCOMPARE(EtatsDesMenus(banc.fenetre), QList<bool>({true, true, false, false}));
    // Cancelled, as it is enough here to see that the shortcut brought up the Save as dialog. The
    // source stays open for Ctrl+W.
    banc.t.dialogues.Annuler();
    QTest::keySequence(&banc.fenetre, QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    QCOMPARE(banc.t.dialogues.demandes.size(), std::size_t{2});
    QVERIFY(banc.t.dialogues.demandes[1].sens == SensDialogue::Enregistrer);
    QTest::keySequence(&banc.fenetre, QKeySequence(QStringLiteral("Ctrl+W")));
    QCOMPARE(EtatsDesMenus(banc.fenetre), QList<bool>({false, false, false, false}));
    QTest::keySequence(&banc.fenetre, QKeySequence(QStringLiteral("F1")));
    QVERIFY(test::FenetresVisibles().contains(QStringLiteral("frmAPropos")));
    // The About box has been brought to the front; the main window must be active again for its
    // Ctrl+Q to work.
    QApplication::setActiveWindow(&banc.fenetre);
    QTest::keySequence(&banc.fenetre, QKeySequence(QStringLiteral("Ctrl+Q")));
    QCOMPARE(fin.count(), 1);
  }

  // An option dialog belongs to its source: opening another, or closing it, hides the dialog,
  // so that Convertir can never read a .ptp as .ptv.
  void openAndCloseHideTheOptionDialog() {
    // Computed before the window is used. It is compared with the target made once the .ptv dialog
    // has been hidden, to show that the new source is converted as a .ptp.
    const auto attendu = ConversionDuMoteur(".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal);
    Banc banc;
    banc.fenetre.show();
    banc.Ouvrir("lot.ptv", 1);
    banc.EnregistrerSous("cible.ptp", 1);
    QVERIFY(test::FenetresVisibles().contains(QStringLiteral("frmConvertirPtValEnPtPrecFiab")));
    // Opening a .ptp while the .ptv dialog waits must hide that dialog without converting:
    // cible.ptp must not exist.
    banc.Ouvrir("lot.ptp", 2);
    QCOMPARE(test::FenetresVisibles(), QStringList({"frmMorvalis"}));
    QVERIFY(!fs::exists(banc.Chemin("cible.ptp")));
    banc.EnregistrerSous("cible.ptv", 1);
    QVERIFY(test::LireFichier(banc.Chemin("cible.ptv")) == attendu.cible);

    banc.Ouvrir("lot.pts", 3);
    banc.EnregistrerSous("dc.ptv", 1);
    QVERIFY(test::FenetresVisibles().contains(QStringLiteral("frmConvertirPtDCEnPtVal")));
    // The same rule through Fermer and with the other dialog: it goes away and dc.ptv is never
    // written.
    banc.fenetre.mnuFermer->trigger();
    QCOMPARE(test::FenetresVisibles(), QStringList({"frmMorvalis"}));
    QVERIFY(!fs::exists(banc.Chemin("dc.ptv")));
  }

  // An empty refusal means that the drop is accepted. A type of -1 is the value set before the
  // drop, so it stands for a refusal that changed nothing.
  void droppedFiles_data() {
    QTest::addColumn<QStringList>("noms");
    QTest::addColumn<int>("typeSource");
    QTest::addColumn<QString>("refus");
    // The extension tells the kind whatever its case: "Lot.PTP" gives type 0, just as a name in
    // .ptp would.
    QTest::newRow(".PTP") << QStringList{"Lot.PTP"} << 0 << "";
    QTest::newRow(".ptv") << QStringList{"lot.ptv"} << 1 << "";
    QTest::newRow(".Pts") << QStringList{"lot.Pts"} << 4 << "";
    QTest::newRow("autre extension")
        << QStringList{"notes.txt"} << -1
        << "Le fichier notes.txt n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et "
           ".pts peuvent l'être.";
    QTest::newRow("deux formats") << QStringList{"a.ptv", "b.ptp"} << -1
                                  << "Le fichier b.ptp n'est pas du même format que les autres "
                                     "sources : convertissez ensemble des fichiers d'un seul "
                                     "format, chaque format à son tour.";
    // Several files are accepted if they share a format; the first one then gives the source's
    // name and the log's.
    QTest::newRow("deux fichiers d'un format") << QStringList{"a.ptp", "b.ptp"} << 0 << "";
  }

  // Dropped on the window, or given by the command line's --ouvrir, which the front end hands
  // to Deposer as the window shows.
  void droppedFiles() {
    QFETCH(QStringList, noms);
    QFETCH(int, typeSource);
    QFETCH(QString, refus);
    // Both ways in must give the same result, so each row runs twice, each time on a new window.
    for (const bool parLigneDeCommande : {false, true}) {
      Banc banc;
      Deposer(banc, noms, parLigneDeCommande);
      // A failed check inside a helper leaves only the helper. Without this test the function
      // would go on with a broken state.
      if (QTest::currentTestFailed()) return;
      VerifierDepot(banc, noms, typeSource, refus);
      if (QTest::currentTestFailed()) return;
    }
  }

 private:
  // Under private and not private slots, otherwise Qt Test would try to run it as a test.
  static void Deposer(Banc& banc, const QStringList& noms, bool parLigneDeCommande) {
    banc.t.etat.TypeFichierSource = -1;
    QVERIFY(banc.fenetre.acceptDrops());
    QList<QUrl> fichiers;
    std::vector<std::string> chemins;
    for (const QString& nom : noms) {
      chemins.push_back(banc.Chemin(nom.toStdString()));
      // Empty files are enough, as what is checked afterwards depends on the names alone. A
      // bundled example of the same name is replaced.
      test::EcrireFichier(chemins.back(), "");
      fichiers << QUrl::fromLocalFile(Q(chemins.back()));
    }
    if (parLigneDeCommande) {
      // Plain paths go straight to the public Deposer, without the event handlers and the
      // conversion from URLs.
      banc.fenetre.Deposer(chemins);
      return;
    }
    // The events only point to this data, so it has to live until both have been handled.
    QMimeData donnees;
    donnees.setUrls(fichiers);
    // A real drop begins with this event, and Qt delivers no drop to a window that did not accept
    // it. sendEvent does not enforce that, hence the check that follows.
    QDragEnterEvent entree(QPoint(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, {});
    QApplication::sendEvent(&banc.fenetre, &entree);
    QVERIFY(entree.isAccepted());
    QDropEvent depot(QPointF(50, 50), Qt::CopyAction, &donnees, Qt::LeftButton, {});
    QApplication::sendEvent(&banc.fenetre, &depot);
  }

  static void VerifierDepot(Banc& banc, const QStringList& noms, int typeSource,
                            const QString& refus) {
    QCOMPARE(banc.t.etat.TypeFichierSource, typeSource);
    if (refus.isEmpty()) {
      QCOMPARE(Q(banc.t.etat.NomFichierSource), Q(banc.Chemin(noms.front().toStdString())));
      QCOMPARE(Q(banc.t.etat.NomFichierLog), Q(banc.Chemin(noms.front().toStdString() + ".log")));
      QCOMPARE(EtatsDesMenus(banc.fenetre), QList<bool>({true, true, false, false}));
      QVERIFY(banc.t.boites.boites.empty());
    } else {
      // A refusal leaves the window as it was at the start: no source, disabled menus, and exactly
      // one box that gives the reason.
      QCOMPARE(Q(banc.t.etat.NomFichierSource), QString());
      QCOMPARE(EtatsDesMenus(banc.fenetre), QList<bool>({false, false, false, false}));
      QCOMPARE(banc.t.boites.boites.size(), std::size_t{1});
      QCOMPARE(banc.t.boites.boites.front().texte, refus);
    }
  }

 private slots:
  void theOpenSourceIsShownCaptionUnchanged() {
    Banc banc;
    QVERIFY(banc.fenetre.lblSource->text().startsWith(QStringLiteral("Aucune source ouverte")));
    banc.Ouvrir("lot.ptp", 2);
    // The label has two lines, the name with its kind and then the folder. The window's title
    // stays the same whatever is open.
    QCOMPARE(banc.fenetre.lblSource->text(),
             QStringLiteral("Source : lot.ptp (Points avec précisions)\n") +
                 Q(DossierParent(banc.Chemin("lot.ptp"))));
    QCOMPARE(banc.fenetre.windowTitle(),
             QStringLiteral("Convertir fichier de points aux formats KX"));
    banc.fenetre.mnuFermer->trigger();
    QVERIFY(banc.fenetre.lblSource->text().startsWith(QStringLiteral("Aucune source ouverte")));
  }

  // Only the last extension is taken off: "lot-12.b.ptp" is proposed as "lot-12.b", with its inner
  // dot kept.
  void saveAsProposesTheSourcesName() {
    Banc banc;
    test::EcrireFichier(banc.Chemin("lot-12.b.ptp"), Exemple(".ptp"));
    banc.Ouvrir("lot-12.b.ptp", 2);
    banc.t.dialogues.Annuler();
    banc.fenetre.mnuEnregistrerSous->trigger();
    QCOMPARE(banc.t.dialogues.demandes.at(1).nomPropose, QStringLiteral("lot-12.b"));
  }

  // The statistics box comes once the run's files are in place: while it is up, the target
  // holds the new content, no temporary file is left in the folder and the log is complete. It
  // names its files, and "Voir le journal" opens the viewer on that log.
  void statisticsBoxComesOnceTheFilesAreInPlaceThenLeadsToTheLogViewer() {
    const auto attendu = ConversionDuMoteur(".ptp", ".ptm", ConvertirPtPrecFiabEnPtTQ27);
    Banc banc;
    test::EcrireFichier(banc.Chemin("cible.ptm"), "cible d'une autre conversion\r\n");
    // The real statistics box takes the place of the recording one, so this test builds its own
    // window on the bench's state and leaves the bench's window hidden.
    BoiteBilanQt bilans;
    frmMorvalis fenetre(banc.t.etat, {banc.t.dialogues, bilans, banc.t.registre, banc.t.lanceur,
                                      banc.t.fenetre.delaiSuivi});
    fenetre.show();
    banc.t.dialogues.Repondre(Q(banc.Chemin("lot.ptp")), 2);
    fenetre.mnuOuvrir->trigger();
    QStringList vus;
    std::vector<std::string> fichiersPendant;
    bool ciblePendant = false;
    std::vector<std::string> journalPendant;
    // The box is modal, so what is true while it is up has to be captured in here; the checks come
    // after the run. The click on the log button is made last, once all has been read.
    test::Repondeur repondeur([&](QWidget* modale) {
      auto* bilan = qobject_cast<frmBilan*>(modale);
      if (bilan == nullptr) return modale->close(), void();
      fichiersPendant = banc.Fichiers();
      ciblePendant = test::LireFichier(banc.Chemin("cible.ptm")) == attendu.cible;
      journalPendant = Journal(banc.Chemin("lot.ptp.log"));
      vus << bilan->lblBilan->text() << bilan->lblCible->text() << bilan->lblJournal->text();
      bilan->cmdVoirJournal->click();
    });
    banc.t.dialogues.Repondre(Q(banc.Chemin("cible.ptm")), 2);
    fenetre.mnuEnregistrerSous->trigger();
    QVERIFY(repondeur.vu);
    // The log is there and no temporary file is, although the box was still open when the folder
    // was read.
    QCOMPARE(fichiersPendant, std::vector<std::string>(
                                  {"cible.ptm", "lot.ptp", "lot.ptp.log", "lot.pts", "lot.ptv"}));
    QVERIFY(ciblePendant);
    QVERIFY(SansDateNiNoms(journalPendant) == SansDateNiNoms(attendu.journal));
    QCOMPARE(vus.size(), 3);
    QVERIFY2(vus[0].startsWith(QStringLiteral("36 ligne(s) lues")), qPrintable(vus[0]));
    QCOMPARE(vus[1], QStringLiteral("Fichier cible : ") + Q(banc.Chemin("cible.ptm")));
    QCOMPARE(vus[2], QStringLiteral("Journal : ") + Q(banc.Chemin("lot.ptp.log")));
    auto* journal = fenetre.findChild<frmJournal*>();
    QVERIFY(journal != nullptr && journal->isVisible());
    // The viewer read the whole log, statistics included, and its rows are the log's lines
    // with messages.
    QVERIFY(journal->lblBilan->text().startsWith(QStringLiteral("36 ligne(s) lues")));
    QStringList lignes;
    const ModeleVisionneuse& rangees = journal->Modele().Visionneuse();
    for (std::size_t rang = 0; rang < rangees.NombreRangees(); ++rang)
      lignes << QString::number(rangees.Entree(rang).numeroLigne);
    QStringList attendues;
    // The viewer has one row for each source line with messages. Several messages on the same line
    // must therefore count once here: numbers 4, 4 and 7 in the log would give the rows 4 and 7.
    for (const std::string& ligne : journalPendant) {
      MessageLu message;
      if (LireMessageJournal(ligne, message) &&
          !attendues.contains(QString::number(message.numeroLigne)))
        attendues << QString::number(message.numeroLigne);
    }
    QCOMPARE(lignes, attendues);
    QVERIFY(banc.t.boites.boites.empty());
    // The viewer is a child of the window, so quitting must hide it as well.
    fenetre.mnuQuitter->trigger();
    QVERIFY(!journal->isVisible());
  }

  // Three sources opened at once, saved in another folder as .ptv: each target as batch mode
  // gives it, then the summary, where a click opens the viewer on a file's log.
  void severalSourcesConvertInTurnThenTheirSummary() {
    // The three sources are copies of one example, so a single expected target serves for all of
    // them.
    const auto attendu = ConversionDuMoteur(".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal);
    Banc banc;
    banc.fenetre.show();
    QStringList sources;
    for (const char* nom : {"a.ptp", "b.ptp", "c.ptp"}) {
      test::EcrireFichier(banc.Chemin(nom), Exemple(".ptp"));
      sources << Q(banc.Chemin(nom));
    }
    fs::create_directory(banc.Chemin("cibles"));
    banc.t.dialogues.Repondre(sources, 2);
    banc.fenetre.mnuOuvrir->trigger();
    QVERIFY2(banc.fenetre.lblSource->text().startsWith(QStringLiteral("Sources : 3 fichiers")),
             qPrintable(banc.fenetre.lblSource->text()));
    // Only the first target is named. The others must land in the same folder, each with its own
    // source's name and the extension of the filter.
    banc.EnregistrerSous("cibles/a.ptv", 1);
    QCOMPARE(banc.t.dialogues.demandes.at(1).titre,
             QStringLiteral("Enregistrer les fichiers de points dans un dossier"));
    for (const char* nom : {"a", "b", "c"}) {
      QVERIFY(test::LireFichier(banc.Chemin(std::string("cibles/") + nom + ".ptv")) ==
              attendu.cible);
      QVERIFY(SansDateNiNoms(Journal(banc.Chemin(std::string(nom) + ".ptp.log"))) ==
              SansDateNiNoms(attendu.journal));
    }
    // A batch shows no statistics box for each file; the summary takes its place.
    QVERIFY(banc.t.bilans.bilans.empty());
    auto* bilan = banc.fenetre.findChild<frmBilanLot*>();
    QVERIFY(bilan != nullptr && bilan->isVisible());
    QCOMPARE(bilan->lblComptes->text(), QStringLiteral("3 fichier(s) converti(s)"));
    QCOMPARE(bilan->grdFichiers->rowCount(), 3);
    // Rows are counted from 0 and follow the order of the sources, so row 1 is b. The cell shows
    // the short name and its tooltip the full path.
    QCOMPARE(bilan->grdFichiers->item(1, kColonneCibleLot)->text(), QStringLiteral("b.ptv"));
    QCOMPARE(bilan->grdFichiers->item(1, kColonneCibleLot)->toolTip(),
             Q(banc.Chemin("cibles/b.ptv")));
    QVERIFY(banc.fenetre.findChild<frmJournal*>() == nullptr);
    // The table's signal is emitted directly, as a click on row 1 would do. The check just before
    // shows that no viewer was open until then.
    emit bilan->grdFichiers->cellClicked(1, 0);
    auto* journal = banc.fenetre.findChild<frmJournal*>();
    QVERIFY(journal != nullptr && journal->isVisible());
    // The viewer has come to the front, so the summary must be active again before Escape can
    // close it.
    bilan->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(bilan));
    QTest::keyClick(bilan, Qt::Key_Escape);
    QVERIFY(!bilan->isVisible());
  }

  // Fichier > Ouvrir un journal...: an earlier run's log in the viewer, with its plan; a file
  // that is no log is refused with a box.
  void aLogOfAnEarlierRunOpensInTheViewer() {
    Banc banc;
    banc.Ouvrir("lot.ptp", 2);
    // This run is there to produce the log. The next line checks that converting opens no viewer
    // by itself, so the one found later comes from the menu.
    banc.EnregistrerSous("cible.ptv", 1);
    QVERIFY(banc.fenetre.findChild<frmJournal*>() == nullptr);
    banc.t.dialogues.Repondre(Q(banc.Chemin("lot.ptp.log")), 1);
    banc.fenetre.mnuOuvrirJournal->trigger();
    QCOMPARE(banc.t.dialogues.demandes.back().titre,
             QStringLiteral("Ouvrir un journal de conversion"));
    auto* journal = banc.fenetre.findChild<frmJournal*>();
    QVERIFY(journal != nullptr && journal->isVisible());
    QVERIFY(journal->Modele().rowCount() > 0);
    QVERIFY(!journal->Points().points.empty());
    QVERIFY(banc.t.boites.boites.empty());
    // A point file given as a log. No box had been shown up to here, so the single one counted
    // below is its refusal.
    banc.t.dialogues.Repondre(Q(banc.Chemin("lot.ptv")), 1);
    banc.fenetre.mnuOuvrirJournal->trigger();
    QCOMPARE(banc.t.boites.boites.size(), std::size_t{1});
  }

  void fatalStopShowsItsBoxThenEndsWindowModeWithStatus1() {
    Banc banc;
    // Set by hand, as the bench builds the window without going through the program's own start.
    banc.t.etat.ModeInteractif = true;
    banc.fenetre.show();
    // A source gone between Open and Save as.
    test::EcrireFichier(banc.Chemin("absent.ptp"), Exemple(".ptp"));
    // Opening succeeds while the file exists; its absence is noticed only when the conversion
    // tries to read it.
    banc.Ouvrir("absent.ptp", 2);
    std::filesystem::remove(banc.Chemin("absent.ptp"));
    // The run ends window mode's loop, which must be running for that.
    QTimer::singleShot(0, [&] { banc.EnregistrerSous("cible.ptv", 1); });
    // exec() returns the status given by the fatal stop, so this line also shows that the loop was
    // really ended.
    QCOMPARE(QCoreApplication::exec(), kStatutErreurFatale);
    QCOMPARE(banc.t.boites.boites.size(), std::size_t{1});
    const auto& boite = banc.t.boites.boites.front();
    QCOMPARE(boite.titre, QStringLiteral("Erreur fatale"));
    QVERIFY(boite.iconeCritique);
    QVERIFY2(boite.texte.startsWith(QStringLiteral("Le fichier ")) &&
                 boite.texte.endsWith(QStringLiteral(
                     "absent.ptp ne peut pas être ouvert, l'application va s'arrêter")),
             qPrintable(boite.texte));
    // The box came up while the main window was still visible; the window is hidden only after it.
    QCOMPARE(boite.fenetresVisibles, QStringList({"frmMorvalis"}));
    QVERIFY(!banc.fenetre.isVisible());
  }

 private:
  // Calls back for every window shown.
  class Espion : public QObject {
   public:
    explicit Espion(std::function<void(QObject*)> vu) : vu_(std::move(vu)) {
      // Installed on the application, the filter sees the events of all its objects, whatever
      // window they belong to. Qt removes it when the spy is destroyed.
      qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
      if (evenement->type() == QEvent::Show) vu_(objet);
      // False lets the event go on to its receiver: the spy watches and never holds anything back.
      return false;
    }

   private:
    std::function<void(QObject*)> vu_;
  };
};

}  // namespace
}  // namespace morvalis

// Makes the QApplication the widgets need and runs the tests. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(morvalis::EssaiFrmMorvalis)
#include "frmMorvalis_test.moc"
