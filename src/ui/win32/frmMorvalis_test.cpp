// The main window created in the test's process and driven by its messages: its caption and
// menus, Open and Save as through the file dialogs, Close, and files dropped on it.
#include "ui/win32/frmMorvalis.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"
#include "ui/logique/GardeFousCible.h"
#include "ui/logique/GardeFousSource.h"
#include "ui/logique/QuestionGenreSource.h"
#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/TexteWin32.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/win32/frmOptionsConversion.h"

namespace morvalis::win32 {
namespace {

using test::FenetreDeTest;

// The buffer starts zeroed, so an item without text, such as a separator, reads as an empty
// string. Texts are cut at 127 characters.
std::wstring TexteMenu(HMENU menu, UINT position) {
  wchar_t texte[128]{};
  GetMenuStringW(menu, position, texte, 128, MF_BYPOSITION);
  return texte;
}

// Files dropped on the window, as the shell hands them over.
HDROP Depot(const std::vector<std::wstring>& noms) {
  // Builds the list a DROPFILES block carries: each name ends with a null and one more null closes
  // the list. Names "a" and "b" give "a\0b\0\0", 5 characters, which wstring counts in size()
  // despite the nulls.
  std::wstring liste;
  for (const std::wstring& nom : noms) liste += nom + L'\0';
  liste += L'\0';
  // GHND gives movable memory filled with zeros, so the DROPFILES fields not set below are 0. The
  // size is in bytes, hence the product with sizeof(wchar_t).
  const HGLOBAL memoire =
      GlobalAlloc(GHND, sizeof(DROPFILES) + liste.size() * sizeof(wchar_t));
  auto* depot = static_cast<DROPFILES*>(GlobalLock(memoire));
  // pFiles is the offset of the names from the start of the block: they follow the structure
  // directly, where depot + 1 points.
  depot->pFiles = sizeof(DROPFILES);
  depot->fWide = TRUE;
  std::memcpy(depot + 1, liste.data(), liste.size() * sizeof(wchar_t));
  GlobalUnlock(memoire);
  // The block is not freed here: the window that receives the drop releases it with DragFinish.
  return static_cast<HDROP>(memoire);
}

TEST(frmMorvalis, CaptionAndMenusAsTheFormHasThem) {
  FenetreDeTest f;
  EXPECT_EQ(TexteDe(f.fenetre.Poignee()), L"Convertir fichier de points aux formats KX");
  const HMENU barre = f.fenetre.Menu();
  ASSERT_EQ(GetMenuItemCount(barre), 2);
  EXPECT_EQ(TexteMenu(barre, 0), L"&Fichier");
  EXPECT_EQ(TexteMenu(barre, 1), L"&?");
  const HMENU fichier = GetSubMenu(barre, 0);
  // The empty strings are the separators, which count as positions in the menu.
  const std::vector<std::wstring> attendus = {
      L"&Ouvrir...\tCtrl+O", L"Ouvrir un &journal...\tCtrl+Maj+O", L"&Fermer\tCtrl+W", L"", L"&Enregistrer sous...\tCtrl+Maj+S", L"",
      L"&Mise en page...", L"&Imprimer...", L"", L"&Quitter\tCtrl+Q"};
  // ASSERT stops the test on a wrong count, before the loop compares positions that may not exist.
  ASSERT_EQ(GetMenuItemCount(fichier), static_cast<int>(attendus.size()));
  for (UINT i = 0; i < attendus.size(); ++i) EXPECT_EQ(TexteMenu(fichier, i), attendus[i]) << i;
  EXPECT_EQ(TexteMenu(GetSubMenu(barre, 1), 0), L"A &Propos de...\tF1");
}

TEST(frmMorvalis, WhichCommandsAreUsableBeforeAndAfterOpen) {
  FenetreDeTest f;
  // One row per command, with its expected state without and with an open source. Closing the
  // source must bring back the first column exactly.
  const struct {
    Commande commande;
    bool sansSource;
    bool avecSource;
  } cas[] = {{Commande::Ouvrir, true, true},          {Commande::Fermer, false, true},
             {Commande::EnregistrerSous, false, true}, {Commande::MettreEnPage, false, false},
             {Commande::Imprimer, false, false},       {Commande::Quitter, true, true},
             {Commande::APropos, true, true}};
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.sansSource);
  // The number is the filter's position counted from 1: 1 for .ptv, 2 for .ptp, 3 for .pts. Here
  // it agrees with the extension, so no kind is asked.
  f.Ouvrir(f.Source("lot.ptp"), 2);
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.avecSource);
  f.Commander(Commande::Fermer);
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.sansSource);
}

TEST(frmMorvalis, TheDialogsShowWhatTheLogicAsksAndItsAnswerComesBack) {
  FenetreDeTest f;
  // A .ptv file opened with the DC filter, taken as the filter says.
  f.dialogues.genre = GenreFormat::Pts;
  f.Ouvrir(f.Source("lot.ptv"), 3);
  ASSERT_EQ(f.dialogues.demandes.size(), 1u);
  const DemandeFichierPoints& ouverture = f.dialogues.demandes[0];
  EXPECT_EQ(ouverture.sens, SensDialogue::Ouvrir);
  EXPECT_EQ(ouverture.titre, "Ouvrir un fichier points");
  // The literal is split after \xA9 because a hex escape takes every hex digit that follows, and
  // the "c" of "cisions" is one.
  EXPECT_EQ(TexteFiltre(ouverture.filtres),
            "Points avec valeur (*.ptv)|*.ptv|Points avec pr\xC3\xA9" "cisions (*.ptp)|*.ptp|"
            "Points au format DC (*.pts)|*.pts");
  // 4 is the type of a .pts source: the answer to the question counted, not the extension.
  EXPECT_EQ(f.etat.etat.TypeFichierSource, 4);
  // An empty answer plays a cancelled save dialog.
  f.dialogues.reponses.push_back(std::nullopt);
  f.Commander(Commande::EnregistrerSous);
  ASSERT_EQ(f.dialogues.demandes.size(), 2u);
  const DemandeFichierPoints& enregistrement = f.dialogues.demandes[1];
  EXPECT_EQ(enregistrement.sens, SensDialogue::Enregistrer);
  // A source taken as Pts is offered .ptv as its only target, and the proposed name is the
  // source's without its extension.
  EXPECT_EQ(TexteFiltre(enregistrement.filtres), "Points avec valeur (*.ptv)|*.ptv");
  EXPECT_EQ(enregistrement.nomPropose, "lot");
  // Cancelled: nothing changes, and no option dialog.
  EXPECT_TRUE(f.EstActif(Commande::EnregistrerSous));
  EXPECT_EQ(f.etat.etat.NomFichierCible, "");
  EXPECT_EQ(f.fenetre.Options(GenreFormat::Pts), nullptr);
}

TEST(frmMorvalis, OptionDialogsShowAndHideAsTheirSourceComesAndGoes) {
  FenetreDeTest f;
  f.Ouvrir(f.Source("lot.ptv"), 1);
  // Saving a .ptv source as .ptp goes through the option dialog, which is what creates the view.
  f.EnregistrerSous(f.dossier.Chemin("lot.ptp"), 1);
  ASSERT_NE(f.fenetre.Options(GenreFormat::Ptv), nullptr);
  EXPECT_TRUE(f.fenetre.Options(GenreFormat::Ptv)->Visible());
  f.Ouvrir(f.Source("autre.pts"), 3);
  // Opening another source hides the view without unloading it, so the pointer stays valid and can
  // be dereferenced.
  EXPECT_FALSE(f.fenetre.Options(GenreFormat::Ptv)->Visible());
  f.EnregistrerSous(f.dossier.Chemin("autre.ptv"), 1);
  ASSERT_NE(f.fenetre.Options(GenreFormat::Pts), nullptr);
  EXPECT_TRUE(f.fenetre.Options(GenreFormat::Pts)->Visible());
  f.Commander(Commande::Fermer);
  EXPECT_FALSE(f.fenetre.Options(GenreFormat::Pts)->Visible());
}

TEST(frmMorvalis, ADroppedPointFileOpensAnythingElseIsRefusedInABox) {
  FenetreDeTest f;
  // The folder bears an accepted extension, so its refusal has to come from its being a folder;
  // absent.ptv likewise can only fail for being missing.
  const std::string dossier = f.dossier.Chemin("dossier.ptp");
  std::filesystem::create_directory(CheminSysteme(dossier));
  const std::string absent = f.dossier.Chemin("absent.ptv");
  for (const std::string& nom : {f.Source("notes.txt"), dossier, absent}) {
    // SendMessageW returns once the window has handled the drop, so the state can be checked
    // straight after.
    SendMessageW(f.fenetre.Poignee(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(Depot({CheminSysteme(nom).native()})), 0);
    EXPECT_FALSE(f.EstActif(Commande::EnregistrerSous)) << nom;
  }
  ASSERT_EQ(f.etat.boites.boites.size(), 3u);
  EXPECT_EQ(f.etat.boites.boites[0].titre, "Morvalis");
  // Boxes come in the order of the loop, so index 2 belongs to the missing file.
  EXPECT_EQ(f.etat.boites.boites[2].texte,
            TexteSystemeVersWindows1252(MessageRefusSource({MotifRefusSource::Absent, absent})));
  // An upper-case extension must be recognised as .pts, giving type 4.
  const std::string nom = f.Source("LOT.PTS");
  SendMessageW(f.fenetre.Poignee(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(Depot({CheminSysteme(nom).native()})), 0);
  EXPECT_EQ(f.etat.etat.TypeFichierSource, 4);
  EXPECT_EQ(f.etat.etat.NomFichierSource, nom);
  EXPECT_TRUE(f.EstActif(Commande::EnregistrerSous));
  // Still the three boxes of the refusals: the successful drop added none.
  EXPECT_EQ(f.etat.boites.boites.size(), 3u);
}

TEST(frmMorvalis, OpenRefusesAFolderInABox) {
  FenetreDeTest f;
  const std::string dossier = f.dossier.Chemin("dossier.ptp");
  std::filesystem::create_directory(CheminSysteme(dossier));
  // The filter matches the folder's extension, so no question comes first and the refusal is the
  // only box.
  f.Ouvrir(dossier, 2);
  EXPECT_FALSE(f.EstActif(Commande::EnregistrerSous));
  ASSERT_EQ(f.etat.boites.boites.size(), 1u);
  EXPECT_EQ(f.etat.boites.boites[0].texte,
            TexteSystemeVersWindows1252(MessageRefusSource({MotifRefusSource::EstUnDossier, dossier})));
}

// The save dialog stays open on the source itself and its log, saying why; the next name is
// taken.
TEST(frmMorvalis, TheSaveDialogStaysOpenOnANameTheConversionCouldNotWrite) {
  FenetreDeTest f;
  const std::string source = f.Source("lot.ptp");
  f.Ouvrir(source, 2);
  f.Source("lot.ptp.log");
  // Three answers are queued for a single save command. The check refuses the source, then its
  // log, and the third name becomes the target.
  for (const std::string& nom : {source, source + ".log", f.dossier.Chemin("lot.ptv")})
    f.dialogues.reponses.push_back(FichiersChoisis{{nom}, 1});
  f.Commander(Commande::EnregistrerSous);
  EXPECT_EQ(f.etat.etat.NomFichierCible, f.dossier.Chemin("lot.ptv"));
  const std::vector<std::string> attendus = {
      MessageRefusCible({MotifRefusCible::EstLaSource, source}),
      MessageRefusCible({MotifRefusCible::EstLeJournal, source + ".log"}),
  };
  EXPECT_EQ(f.dialogues.refus, attendus);
  // The refusals went to the dialog itself, so no message box may have been shown.
  EXPECT_TRUE(f.etat.boites.boites.empty());
}

// A .ptv name opened with the .ptp filter: the answer decides, Annuler opens nothing.
TEST(frmMorvalis, ANameOfAnotherKindThanTheFilterAsksWhichKindToTake) {
  // type is compared only when a file opens, so the 0 of the cancelled row is never used.
  const struct {
    std::optional<GenreFormat> reponse;
    bool ouvert;
    std::int32_t type;
  } cas[] = {{GenreFormat::Ptv, true, 1}, {GenreFormat::Ptp, true, 0}, {std::nullopt, false, 0}};
  for (const auto& c : cas) {
    FenetreDeTest f;
    f.dialogues.genre = c.reponse;
    f.Ouvrir(f.Source("lot.ptv"), 2);
    ASSERT_EQ(f.dialogues.questions.size(), 1u);
    // The arrow relies on QuestionGenre giving a question for this pair: a .ptv name under the
    // .ptp filter.
    EXPECT_EQ(f.dialogues.questions[0], QuestionGenre("lot.ptv", GenreFormat::Ptp)->texte);
    EXPECT_EQ(f.EstActif(Commande::EnregistrerSous), c.ouvert);
    if (c.ouvert) {
      EXPECT_EQ(f.etat.etat.TypeFichierSource, c.type);
    }
  }
}

// The command line's --ouvrir, which the front end hands to Deposer as the window shows.
TEST(frmMorvalis, AFileGivenByTheCommandLineOpensAsADropWould) {
  // nom is UTF-8, with the accented letter of the first row on two bytes, while refus is the box's
  // Windows-1252 text, where \xEA is a single byte.
  const struct {
    std::string nom;  // in the test's folder
    std::int32_t typeSource;
    const char* refus;  // "" when the file opens
  } cas[] = {
      {"relev\xC3\xA9.ptv", 1, ""},
      {"LOT.PTS", 4, ""},
      {"notes.txt", -1,
       "Le fichier notes.txt n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts "
       "peuvent l'\xEAtre."},
  };
  for (const auto& c : cas) {
    FenetreDeTest f;
    // Set to a value no kind uses here, so a refused file can be seen to leave the type alone; 0
    // would not do, being the type of a .ptp source.
    f.etat.etat.TypeFichierSource = -1;
    const std::string nom = f.Source(c.nom);
    f.fenetre.Deposer({nom});
    const bool ouvert = *c.refus == '\0';
    EXPECT_EQ(f.etat.etat.TypeFichierSource, c.typeSource) << c.nom;
    EXPECT_EQ(f.etat.etat.NomFichierSource, ouvert ? nom : "") << c.nom;
    EXPECT_EQ(f.EstActif(Commande::EnregistrerSous), ouvert) << c.nom;
    ASSERT_EQ(f.etat.boites.boites.size(), ouvert ? 0u : 1u) << c.nom;
    if (!ouvert) {
      EXPECT_EQ(f.etat.boites.boites[0].texte, c.refus);
    }
  }
}

TEST(frmMorvalis, TheWindowShowsWhichSourceIsOpen) {
  FenetreDeTest f;
  const HWND source = f.fenetre.Controle(frmMorvalis::kIdSource);
  // find returning 0 checks only that the text starts this way, whatever follows.
  EXPECT_EQ(TexteDe(source).find(L"Aucune source ouverte"), 0u);
  const std::string nom = f.Source("lot.pts");
  f.Ouvrir(nom, 3);
  // The control separates its two lines with "\r\n", put there by LignesAffichees; the second line
  // is the source's folder.
  EXPECT_EQ(TexteDe(source), L"Source : lot.pts (Points au format DC)\r\n" +
                                 CheminSysteme(nom).parent_path().native());
  f.Commander(Commande::Fermer);
  EXPECT_EQ(TexteDe(source).find(L"Aucune source ouverte"), 0u);
}

}  // namespace
}  // namespace morvalis::win32
