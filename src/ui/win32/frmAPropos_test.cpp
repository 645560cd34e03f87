// The About box: its texts, its System Info button with and without the tool in the registry,
// and the start of a real program.
#include "ui/win32/frmAPropos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/LanceurWin32.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

using test::FenetreDeTest;

// Opens the box by the main window's command, as a user would. The reference is valid only until
// the box is unloaded.
frmAPropos& APropos(FenetreDeTest& f) {
  f.Commander(Commande::APropos);
  return *f.fenetre.APropos();
}

TEST(frmAPropos, TextsOfTheBox) {
  FenetreDeTest f;
  frmAPropos& boite = APropos(f);
  EXPECT_TRUE(boite.Visible());
  EXPECT_EQ(TexteDe(boite.Poignee()), L"A propos de Morvalis");
  const struct {
    int identifiant;
    const wchar_t* texte;
  } cas[] = {
      {frmAPropos::kIdTitre, L"Morvalis"},
      {frmAPropos::kIdVersion, L"Version 0.5.5"},
      {frmAPropos::kIdDescription, L"Utilitaire de conversion de fichiers de points TQ27"},
      {frmAPropos::kIdAvertissement,
       L"Cette application est fournie \"en l'\u00E9tat\", sans aucune garantie, ni explicite, "
       L"ni implicite"},
      {IDOK, L"OK"},
      {frmAPropos::kIdSysInfo, L"&System Info..."},
  };
  for (const auto& c : cas) EXPECT_EQ(TexteDe(boite.Controle(c.identifiant)), c.texte);
}

// The registry starts without the key, so the first press must give the message and start nothing;
// the key is then added and the same box pressed again.
TEST(frmAPropos, SystemInfoStartsTheToolTheRegistryNamesOrSaysThereIsNone) {
  FenetreDeTest f;
  frmAPropos& boite = APropos(f);
  SendMessageW(boite.Poignee(), WM_COMMAND, frmAPropos::kIdSysInfo, 0);
  // An assertion that stops the test, as the next lines read the first element.
  ASSERT_EQ(f.etat.boites.boites.size(), 1u);
  EXPECT_EQ(f.etat.boites.boites[0].texte, "System Information Is Unavailable At This Time");
  EXPECT_EQ(f.etat.boites.boites[0].titre, "Morvalis");
  EXPECT_TRUE(f.lanceur.chemins.empty());
  // The length is explicit so that the stored value keeps its final null, as registry strings
  // usually do: 22 characters of path and the null make 23. The path expected below has no null,
  // so the test also checks that it is cut off.
  f.registre.cles["SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"]["PATH"] = {
      kValeurTexte, std::string("C:\\Outils\\msinfo32.exe\0", 23)};
  SendMessageW(boite.Poignee(), WM_COMMAND, frmAPropos::kIdSysInfo, 0);
  EXPECT_EQ(f.lanceur.chemins, (std::vector<std::string>{"C:\\Outils\\msinfo32.exe"}));
  // Still the single message of the first press: the successful start added none.
  EXPECT_EQ(f.etat.boites.boites.size(), 1u);
  EXPECT_TRUE(boite.Visible());
}

TEST(frmAPropos, OkUnloadsTheBox) {
  FenetreDeTest f;
  frmAPropos& boite = APropos(f);
  // Enter goes through the keyboard handling to OK; a null box afterwards shows that the main
  // window carried out the unloading.
  test::Touche(boite.Poignee(), boite.Controle(IDOK), VK_RETURN);
  EXPECT_EQ(f.fenetre.APropos(), nullptr);
}

TEST(LanceurWin32, StartsAProgramAndSaysWhenItCannot) {
  wchar_t systeme[MAX_PATH];
  GetSystemDirectoryW(systeme, MAX_PATH);
  const std::string programme = NomSysteme(std::filesystem::path(systeme) / L"hostname.exe");
  // A system without this program skips the test instead of failing it.
  if (!std::filesystem::exists(CheminSysteme(programme))) GTEST_SKIP() << "no " << programme;
  LanceurWin32 lanceur;
  EXPECT_TRUE(lanceur.Demarrer(programme));
  // Same folder, so only the absence of the file differs from the successful start.
  EXPECT_FALSE(lanceur.Demarrer(NomSysteme(std::filesystem::path(systeme) / L"absent-morvalis.exe")));
}

}  // namespace
}  // namespace morvalis::win32
