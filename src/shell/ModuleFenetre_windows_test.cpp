// Finding and opening the window module on Windows.
#include "shell/ModuleFenetre.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "io/NomsSysteme.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

TEST(ModuleFenetre, LookedForBesideTheExecutableThenWhereInstalled) {
  EXPECT_EQ(EmplacementsModuleFenetre("C:\\Morvalis\\relev\xC3\xA9s\\morvalis.exe", "ui.dll",
                                      "C:\\Morvalis\\modules"),
            (std::vector<std::string>{"C:\\Morvalis\\relev\xC3\xA9s\\ui.dll",
                                      "C:\\Morvalis\\modules\\ui.dll"}));
  EXPECT_EQ(EmplacementsModuleFenetre("", "ui.dll", "C:\\Morvalis\\modules"),
            (std::vector<std::string>{"C:\\Morvalis\\modules\\ui.dll"}));
}

// A program without its window module says where that module comes from on this system.
TEST(ModuleFenetre, ItsAbsenceIsToldInThisSystemsTerms) {
  const std::string message(ModuleFenetreAbsent());
  EXPECT_NE(message.find("libmorvalis_ui.dll"), std::string::npos) << message;
  EXPECT_EQ(message.find("morvalis-gui"), std::string::npos) << message;
}

TEST(ModuleFenetre, TheRunningProgramKnowsItsOwnFile) {
  const std::string executable = CheminExecutable();
  ASSERT_FALSE(executable.empty());
  const std::filesystem::path chemin = CheminSysteme(executable);
  EXPECT_TRUE(chemin.is_absolute()) << executable;
  EXPECT_EQ(chemin.filename(), "morvalis_tests.exe");
  EXPECT_TRUE(std::filesystem::is_regular_file(chemin)) << executable;
}

// The reason is the system's, for the last file there that could not be used.
TEST(ModuleFenetre, NothingLoadableGivesNoFrontEndAndWhyWhenAFileWasThere) {
  test::DossierTemporaire dossier;
  const std::string absent = dossier.Chemin("absent.dll");
  const std::string pasUneBibliotheque = dossier.Chemin("ui.dll");
  test::EcrireFichier(pasUneBibliotheque, "ceci n'est pas un module");
  const struct {
    std::vector<std::string> emplacements;
    std::string raison;  // what the reason names; "" for no reason
  } cas[] = {
      {{absent}, ""},
      {{pasUneBibliotheque, absent}, pasUneBibliotheque},
      // The system's own library loads, but does not export the factory.
      {{absent, "kernel32.dll"}, "kernel32.dll"},
  };
  for (const auto& c : cas) {
    std::string raison;
    EXPECT_EQ(ChargerFrontalFenetre(c.emplacements, raison), nullptr) << c.emplacements.back();
    if (c.raison.empty()) {
      EXPECT_EQ(raison, "");
    } else {
      EXPECT_NE(raison.find(c.raison), std::string::npos) << raison;
    }
  }
}

}  // namespace
}  // namespace morvalis
