// Every fuzz target on every file of its seed corpus, as a plain test of the normal build: the
// rules that the targets check hold on the seeds, and a regression seed keeps its bug fixed.
#include <gtest/gtest.h>

#include <filesystem>

#include "CiblesFuzz.h"
#include "testing/EtatDeTest.h"

namespace morvalis::fuzz {

// A target shows as its name in the test list.
void PrintTo(const CibleFuzz& cible, std::ostream* flux) { *flux << cible.nom; }

namespace {

namespace fs = std::filesystem;

class CorpusGraines : public testing::TestWithParam<CibleFuzz> {};

TEST_P(CorpusGraines, EverySeedKeepsTheRules) {
  const fs::path dossier = fs::path(MORVALIS_GRAINES_DIR) / GetParam().nom;
  int graines = 0;
  for (const auto& entree : fs::directory_iterator(dossier)) {
    const std::string octets = test::LireFichier(entree.path().string());
    try {
      GetParam().executer(octets);
    } catch (const ViolationFuzz& violation) {
      ADD_FAILURE() << entree.path() << ": " << violation.what();
    }
    ++graines;
  }
  EXPECT_GT(graines, 0) << dossier;
}

INSTANTIATE_TEST_SUITE_P(Cibles, CorpusGraines, testing::ValuesIn(kCiblesFuzz),
                         [](const auto& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace morvalis::fuzz
