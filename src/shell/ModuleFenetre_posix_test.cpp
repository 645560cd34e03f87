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

// A program without its window module says where that module comes from on this system.
TEST(ModuleFenetre, ItsAbsenceIsToldInThisSystemsTerms) {
  const std::string message(ModuleFenetreAbsent());
  EXPECT_NE(message.find("morvalis-gui"), std::string::npos) << message;
  EXPECT_EQ(message.find("libmorvalis_ui.dll"), std::string::npos) << message;
}

TEST(ModuleFenetre, TheRunningProgramKnowsItsOwnFile) {
  const std::string executable = CheminExecutable();
  ASSERT_FALSE(executable.empty());
  EXPECT_TRUE(std::filesystem::equivalent(executable, "/proc/self/exe"));
}

// The reason is the system's, for the last file there that could not be used.
TEST(ModuleFenetre, NothingLoadableGivesNoFrontEndAndWhyWhenAFileWasThere) {
  test::DossierTemporaire dossier;
  const std::string absent = dossier.Chemin("absent.so");
  const std::string pasUneBibliotheque = dossier.Chemin("libui.so");
  test::EcrireFichier(pasUneBibliotheque, "ceci n'est pas un module");
  const struct {
    std::vector<std::string> emplacements;
    std::string raison;  // what the reason names; "" for no reason
  } cas[] = {
      {{absent}, ""},
      {{pasUneBibliotheque, absent}, pasUneBibliotheque},
      // The C library itself loads, but does not export the factory.
      {{absent, "libc.so.6"}, kNomFabriqueFrontalFenetre},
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
