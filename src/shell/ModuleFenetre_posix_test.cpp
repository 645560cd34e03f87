// Finding and opening the window module on Linux.
#include "shell/ModuleFenetre.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

TEST(ModuleFenetre, LookedForBesideTheExecutableThenWhereInstalled) {
  EXPECT_EQ(EmplacementsModuleFenetre("/opt/m/bin/morvalis", "libui.so", "/opt/m/lib/morvalis"),
            (std::vector<std::string>{"/opt/m/bin/libui.so", "/opt/m/lib/morvalis/libui.so"}));
  EXPECT_EQ(EmplacementsModuleFenetre("", "libui.so", "/opt/m/lib/morvalis"),
            (std::vector<std::string>{"/opt/m/lib/morvalis/libui.so"}));
}

TEST(ModuleFenetre, TheRunningProgramKnowsItsOwnFile) {
  const std::string executable = CheminExecutable();
  ASSERT_FALSE(executable.empty());
  EXPECT_TRUE(std::filesystem::equivalent(executable, "/proc/self/exe"));
}

TEST(ModuleFenetre, NothingLoadableGivesNoFrontEnd) {
  test::DossierTemporaire dossier;
  const std::string pasUneBibliotheque = dossier.Chemin("libui.so");
  test::EcrireFichier(pasUneBibliotheque, "ceci n'est pas un module");
  // The C library itself loads, but does not export the factory.
  EXPECT_EQ(ChargerFrontalFenetre({dossier.Chemin("absent.so"), pasUneBibliotheque, "libc.so.6"}),
            nullptr);
}

}  // namespace
}  // namespace morvalis
