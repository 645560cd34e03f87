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
#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/TexteWin32.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/win32/frmOptionsConversion.h"

namespace morvalis::win32 {
namespace {

using test::FenetreDeTest;

std::wstring TexteMenu(HMENU menu, UINT position) {
  wchar_t texte[128]{};
  GetMenuStringW(menu, position, texte, 128, MF_BYPOSITION);
  return texte;
}

// Files dropped on the window, as the shell hands them over.
HDROP Depot(const std::vector<std::wstring>& noms) {
  std::wstring liste;
  for (const std::wstring& nom : noms) liste += nom + L'\0';
  liste += L'\0';
  const HGLOBAL memoire =
      GlobalAlloc(GHND, sizeof(DROPFILES) + liste.size() * sizeof(wchar_t));
  auto* depot = static_cast<DROPFILES*>(GlobalLock(memoire));
  depot->pFiles = sizeof(DROPFILES);
  depot->fWide = TRUE;
  std::memcpy(depot + 1, liste.data(), liste.size() * sizeof(wchar_t));
  GlobalUnlock(memoire);
  return static_cast<HDROP>(memoire);
}

TEST(frmMorvalis, CaptionAndMenusAsTheFormHasThem) {
  FenetreDeTest f;
  EXPECT_EQ(TexteDe(f.fenetre.Poignee()), L"Convertir fichier de points aux formats KX");
  const HMENU barre = f.fenetre.Menu();
  ASSERT_EQ(GetMenuItemCount(barre), 2);
  EXPECT_EQ(TexteMenu(barre, 0), L"&Fichier");
  EXPECT_EQ(TexteMenu(barre, 1), L"?");
  const HMENU fichier = GetSubMenu(barre, 0);
  const std::vector<std::wstring> attendus = {
      L"&Ouvrir...\tCtrl+O", L"&Fermer\tCtrl+W", L"", L"&Enregistrer sous...\tCtrl+Maj+S", L"",
      L"&Mise en page...", L"&Imprimer...", L"", L"&Quitter\tCtrl+Q"};
  ASSERT_EQ(GetMenuItemCount(fichier), static_cast<int>(attendus.size()));
  for (UINT i = 0; i < attendus.size(); ++i) EXPECT_EQ(TexteMenu(fichier, i), attendus[i]) << i;
  EXPECT_EQ(TexteMenu(GetSubMenu(barre, 1), 0), L"A &Propos de...\tF1");
}

TEST(frmMorvalis, WhichCommandsAreUsableBeforeAndAfterOpen) {
  FenetreDeTest f;
  const struct {
    Commande commande;
    bool sansSource;
    bool avecSource;
  } cas[] = {{Commande::Ouvrir, true, true},          {Commande::Fermer, false, true},
             {Commande::EnregistrerSous, false, true}, {Commande::MettreEnPage, false, false},
             {Commande::Imprimer, false, false},       {Commande::Quitter, true, true},
             {Commande::APropos, true, true}};
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.sansSource);
  f.Ouvrir(f.Source("lot.ptp"), 2);
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.avecSource);
  f.Commander(Commande::Fermer);
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.sansSource);
}

TEST(frmMorvalis, TheDialogsShowWhatTheLogicAsksAndItsAnswerComesBack) {
  FenetreDeTest f;
  // A .ptv file opened with the DC filter is a DC source: the filter decides.
  f.Ouvrir(f.Source("lot.ptv"), 3);
  ASSERT_EQ(f.dialogues.demandes.size(), 1u);
  const DemandeFichierPoints& ouverture = f.dialogues.demandes[0];
  EXPECT_EQ(ouverture.sens, SensDialogue::Ouvrir);
  EXPECT_EQ(ouverture.titre, "Ouvrir un fichier points");
  EXPECT_EQ(TexteFiltre(ouverture.filtres),
            "Points avec valeur (*.ptv)|*.ptv|Points avec pr\xC3\xA9" "cisions (*.ptp)|*.ptp|"
            "Points au format DC (*.pts)|*.pts");
  EXPECT_EQ(f.etat.etat.TypeFichierSource, 4);
  f.dialogues.reponses.push_back(std::nullopt);
  f.Commander(Commande::EnregistrerSous);
  ASSERT_EQ(f.dialogues.demandes.size(), 2u);
  const DemandeFichierPoints& enregistrement = f.dialogues.demandes[1];
  EXPECT_EQ(enregistrement.sens, SensDialogue::Enregistrer);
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
  f.EnregistrerSous(f.dossier.Chemin("lot.ptp"), 1);
  ASSERT_NE(f.fenetre.Options(GenreFormat::Ptv), nullptr);
  EXPECT_TRUE(f.fenetre.Options(GenreFormat::Ptv)->Visible());
  f.Ouvrir(f.Source("autre.pts"), 3);
  EXPECT_FALSE(f.fenetre.Options(GenreFormat::Ptv)->Visible());
  f.EnregistrerSous(f.dossier.Chemin("autre.ptv"), 1);
  ASSERT_NE(f.fenetre.Options(GenreFormat::Pts), nullptr);
  EXPECT_TRUE(f.fenetre.Options(GenreFormat::Pts)->Visible());
  f.Commander(Commande::Fermer);
  EXPECT_FALSE(f.fenetre.Options(GenreFormat::Pts)->Visible());
}

TEST(frmMorvalis, ADroppedPointFileOpensAnythingElseIsRefusedInABox) {
  FenetreDeTest f;
  SendMessageW(f.fenetre.Poignee(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(Depot({L"C:\\lots\\a.ptv", L"C:\\lots\\b.ptv"})), 0);
  EXPECT_FALSE(f.EstActif(Commande::EnregistrerSous));
  ASSERT_EQ(f.etat.boites.boites.size(), 1u);
  EXPECT_EQ(f.etat.boites.boites[0].texte, "D\xE9posez un seul fichier de points \xE0 la fois.");
  EXPECT_EQ(f.etat.boites.boites[0].titre, "Morvalis");
  const std::string nom = f.Source("LOT.PTS");
  SendMessageW(f.fenetre.Poignee(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(Depot({CheminSysteme(nom).native()})), 0);
  EXPECT_EQ(f.etat.etat.TypeFichierSource, 4);
  EXPECT_EQ(f.etat.etat.NomFichierSource, nom);
  EXPECT_TRUE(f.EstActif(Commande::EnregistrerSous));
  EXPECT_EQ(f.etat.boites.boites.size(), 1u);
}

TEST(frmMorvalis, AFolderOrAMissingFileDroppedIsRefusedAndNothingOpens) {
  FenetreDeTest f;
  const std::string dossier = f.dossier.Chemin("dossier.ptp");
  std::filesystem::create_directory(CheminSysteme(dossier));
  for (const std::string& nom : {dossier, f.dossier.Chemin("absent.ptv")}) {
    SendMessageW(f.fenetre.Poignee(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(Depot({CheminSysteme(nom).native()})), 0);
    EXPECT_FALSE(f.EstActif(Commande::EnregistrerSous)) << nom;
  }
  ASSERT_EQ(f.etat.boites.boites.size(), 2u);
  const auto refus = [](const std::string& nom, MotifRefusSource motif) {
    return TexteSystemeVersWindows1252(MessageRefusSource({motif, nom}));
  };
  EXPECT_EQ(f.etat.boites.boites[0].texte, refus(dossier, MotifRefusSource::EstUnDossier));
  EXPECT_EQ(f.etat.boites.boites[1].texte,
            refus(f.dossier.Chemin("absent.ptv"), MotifRefusSource::Absent));
}

// The open dialog stays open on a folder or a missing file, saying why; the save dialog on the
// source itself, its log and a folder. The next name is taken.
TEST(frmMorvalis, TheDialogsStayOpenOnANameTheGuardsRefuse) {
  FenetreDeTest f;
  const std::string dossier = f.dossier.Chemin("dossier.ptp");
  std::filesystem::create_directory(CheminSysteme(dossier));
  const std::string source = f.Source("lot.ptp");
  for (const std::string& nom : {dossier, f.dossier.Chemin("absent.ptp"), source})
    f.dialogues.reponses.push_back(FichierChoisi{nom, 2});
  f.Commander(Commande::Ouvrir);
  EXPECT_EQ(f.etat.etat.NomFichierSource, source);
  f.Source("lot.ptp.log");
  for (const std::string& nom : {source, source + ".log", dossier, f.dossier.Chemin("lot.ptv")})
    f.dialogues.reponses.push_back(FichierChoisi{nom, 1});
  f.Commander(Commande::EnregistrerSous);
  EXPECT_EQ(f.etat.etat.NomFichierCible, f.dossier.Chemin("lot.ptv"));
  const std::vector<std::string> attendus = {
      MessageRefusSource({MotifRefusSource::EstUnDossier, dossier}),
      MessageRefusSource({MotifRefusSource::Absent, f.dossier.Chemin("absent.ptp")}),
      MessageRefusCible({MotifRefusCible::EstLaSource, source}),
      MessageRefusCible({MotifRefusCible::EstLeJournal, source + ".log"}),
      MessageRefusCible({MotifRefusCible::EstUnDossier, dossier}),
  };
  EXPECT_EQ(f.dialogues.refus, attendus);
  EXPECT_TRUE(f.etat.boites.boites.empty());
}

TEST(frmMorvalis, TheWindowShowsWhichSourceIsOpen) {
  FenetreDeTest f;
  const HWND source = f.fenetre.Controle(frmMorvalis::kIdSource);
  EXPECT_EQ(TexteDe(source).find(L"Aucune source ouverte"), 0u);
  const std::string nom = f.Source("lot.pts");
  f.Ouvrir(nom, 3);
  EXPECT_EQ(TexteDe(source), L"Source : lot.pts (Points au format DC)\r\n" +
                                 CheminSysteme(nom).parent_path().native());
  f.Commander(Commande::Fermer);
  EXPECT_EQ(TexteDe(source).find(L"Aucune source ouverte"), 0u);
}

}  // namespace
}  // namespace morvalis::win32
