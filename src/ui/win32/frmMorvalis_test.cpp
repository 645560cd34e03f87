// The main window created in the test's process and driven by its messages: its caption and
// menus, Open and Save as through the file dialogs, Close, and files dropped on it.
#include "ui/win32/frmMorvalis.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>

#include "io/NomsSysteme.h"
#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/TexteWin32.h"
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
    int commande;
    bool sansSource;
    bool avecSource;
  } cas[] = {{kOuvrir, true, true},          {kFermer, false, true},
             {kEnregistrerSous, false, true}, {kMettreEnPage, false, false},
             {kImprimer, false, false},       {kQuitter, true, true},
             {kAPropos, true, true}};
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.sansSource) << c.commande;
  f.Ouvrir("lot.ptp", 2);
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.avecSource) << c.commande;
  f.Commander(kFermer);
  for (const auto& c : cas) EXPECT_EQ(f.EstActif(c.commande), c.sansSource) << c.commande;
}

TEST(frmMorvalis, TheOpenFilterGivesTheKindAndTheSaveFilters) {
  const struct {
    int indexFiltre;
    std::int32_t type;
    const char* filtreEnregistrement;
  } cas[] = {
      {1, 1, "Points avec pr\xC3\xA9" "cision (*.ptp)|*.ptp"},
      {2, 0, "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm"},
      {3, 4, "Points avec valeur (*.ptv)|*.ptv"},
  };
  for (const auto& c : cas) {
    FenetreDeTest f;
    // The name's extension does not count: the filter does.
    f.Ouvrir("lot.ptv", c.indexFiltre);
    const DemandeFichier& ouverture = f.fenetre.objOuvrirFichier();
    EXPECT_EQ(ouverture.titre, "Ouvrir un fichier points");
    EXPECT_FALSE(ouverture.enregistrer);
    EXPECT_EQ(ouverture.filtre,
              "Points avec valeur (*.ptv)|*.ptv|Points avec pr\xC3\xA9" "cisions (*.ptp)|*.ptp|"
              "Points au format DC (*.pts)|*.pts");
    EXPECT_EQ(ouverture.indexFiltre, 1);
    EXPECT_EQ(f.etat.etat.TypeFichierSource, c.type) << c.indexFiltre;
    EXPECT_EQ(f.etat.etat.NomFichierLog, "lot.ptv.log");
    f.dialogues.reponses.push_back(std::nullopt);
    f.Commander(kEnregistrerSous);
    const DemandeFichier& enregistrement = f.fenetre.objEnregistrerFichierSous();
    EXPECT_EQ(enregistrement.titre, "Enregistrer le fichier de points sous");
    EXPECT_TRUE(enregistrement.enregistrer);
    EXPECT_EQ(enregistrement.filtre, c.filtreEnregistrement) << c.indexFiltre;
    EXPECT_EQ(enregistrement.indexFiltre, 1);
    EXPECT_EQ(enregistrement.nomPropose, "lot");
  }
}

TEST(frmMorvalis, CancelledDialogsChangeNothing) {
  FenetreDeTest f;
  f.dialogues.reponses.push_back(std::nullopt);
  f.Commander(kOuvrir);
  EXPECT_FALSE(f.EstActif(kEnregistrerSous));
  EXPECT_EQ(f.etat.etat.NomFichierSource, "");
  f.Ouvrir("lot.ptv", 1);
  f.dialogues.reponses.push_back(std::nullopt);
  f.Commander(kEnregistrerSous);
  EXPECT_TRUE(f.EstActif(kFermer));
  EXPECT_TRUE(f.EstActif(kEnregistrerSous));
  EXPECT_EQ(f.etat.etat.NomFichierCible, "");
  EXPECT_EQ(f.fenetre.OptionsPtv(), nullptr);
}

TEST(frmMorvalis, AnOptionDialogBelongsToItsSource) {
  FenetreDeTest f;
  f.Ouvrir("lot.ptv", 1);
  f.EnregistrerSous("lot.ptp", 1);
  ASSERT_NE(f.fenetre.OptionsPtv(), nullptr);
  EXPECT_TRUE(f.fenetre.OptionsPtv()->Visible());
  // Another source, or Close, hides it; it stays loaded with its choices.
  f.Ouvrir("autre.pts", 3);
  EXPECT_FALSE(f.fenetre.OptionsPtv()->Visible());
  f.EnregistrerSous("autre.ptv", 1);
  ASSERT_NE(f.fenetre.OptionsPts(), nullptr);
  EXPECT_TRUE(f.fenetre.OptionsPts()->Visible());
  f.Commander(kFermer);
  EXPECT_FALSE(f.fenetre.OptionsPts()->Visible());
  EXPECT_TRUE(IsWindow(f.fenetre.OptionsPts()->Poignee()));
}

TEST(frmMorvalis, ADroppedPointFileOpensByItsExtensionAnythingElseIsRefused) {
  const struct {
    std::vector<std::wstring> noms;
    std::int32_t type;  // -1: refused
    const char* refus;
  } cas[] = {
      {{L"C:\\lots\\LOT.PTS"}, 4, ""},
      {{L"C:\\lots\\lot.ptp"}, 0, ""},
      {{L"C:\\lots\\lot.txt"}, -1,
       "Le fichier lot.txt n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts "
       "peuvent l'\xEAtre."},
      {{L"C:\\lots\\a.ptv", L"C:\\lots\\b.ptv"}, -1,
       "D\xE9posez un seul fichier de points \xE0 la fois."},
  };
  for (const auto& c : cas) {
    FenetreDeTest f;
    f.etat.etat.TypeFichierSource = 99;
    SendMessageW(f.fenetre.Poignee(), WM_DROPFILES, reinterpret_cast<WPARAM>(Depot(c.noms)), 0);
    if (c.type >= 0) {
      EXPECT_EQ(f.etat.etat.TypeFichierSource, c.type);
      EXPECT_EQ(f.etat.etat.NomFichierSource, NomSysteme(c.noms.front()));
      EXPECT_TRUE(f.EstActif(kEnregistrerSous));
      EXPECT_TRUE(f.etat.boites.boites.empty());
    } else {
      EXPECT_EQ(f.etat.etat.TypeFichierSource, 99);
      EXPECT_FALSE(f.EstActif(kEnregistrerSous));
      ASSERT_EQ(f.etat.boites.boites.size(), 1u);
      EXPECT_EQ(f.etat.boites.boites[0].texte, c.refus);
      EXPECT_EQ(f.etat.boites.boites[0].titre, "Morvalis");
    }
  }
}

TEST(frmMorvalis, TheWindowShowsWhichSourceIsOpen) {
  FenetreDeTest f;
  const HWND source = f.fenetre.Controle(frmMorvalis::kIdSource);
  EXPECT_EQ(TexteDe(source).find(L"Aucune source ouverte"), 0u);
  f.Ouvrir("C:\\lots\\lot.pts", 3);
  EXPECT_EQ(TexteDe(source), L"Source : lot.pts (Points au format DC)\r\nC:\\lots");
  f.Commander(kFermer);
  EXPECT_EQ(TexteDe(source).find(L"Aucune source ouverte"), 0u);
}

}  // namespace
}  // namespace morvalis::win32
