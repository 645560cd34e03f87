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

TEST(ModuleFenetre, TheRunningProgramKnowsItsOwnFile) {
  const std::string executable = CheminExecutable();
  ASSERT_FALSE(executable.empty());
  const std::filesystem::path chemin = CheminSysteme(executable);
  EXPECT_TRUE(chemin.is_absolute()) << executable;
  EXPECT_EQ(chemin.filename(), "morvalis_tests.exe");
  EXPECT_TRUE(std::filesystem::is_regular_file(chemin)) << executable;
}

TEST(ModuleFenetre, NothingLoadableGivesNoFrontEnd) {
  test::DossierTemporaire dossier;
  const std::string pasUneBibliotheque = dossier.Chemin("ui.dll");
  test::EcrireFichier(pasUneBibliotheque, "ceci n'est pas un module");
  // The system's own library loads, but does not export the factory.
  EXPECT_EQ(
      ChargerFrontalFenetre({dossier.Chemin("absent.dll"), pasUneBibliotheque, "kernel32.dll"}),
      nullptr);
}

}  // namespace
}  // namespace morvalis
