// Golden runs: each folder of testdata/golden holds the arguments of one batch run on the bundled
// examples and the target, log (its date replaced by "<date>") and standard output it must give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

namespace fs = std::filesystem;
using test::LireFichier;

std::vector<std::string> Mots(const std::string& texte) {
  std::istringstream flux(texte);
  std::vector<std::string> mots;
  for (std::string mot; flux >> mot;) mots.push_back(mot);
  return mots;
}

std::string SansDate(std::string journal) {
  const auto debut = journal.find("\r\n") + 2;
  return journal.replace(debut, journal.find("\r\n", debut) - debut, "<date>");
}

TEST(Exemples, EveryGoldenRunGivesItsFilesByteForByte) {
  int cas = 0;
  for (const auto& entree : fs::directory_iterator(MORVALIS_GOLDEN_DIR)) {
    const fs::path attendu = entree.path();
    const std::string arguments = LireFichier((attendu / "arguments").string());
    const auto mots = Mots(arguments);
    ASSERT_GE(mots.size(), 2u) << attendu;
    test::DossierTemporaire dossier;
    for (const auto& exemple : fs::directory_iterator(MORVALIS_EXAMPLES_DIR))
      fs::copy_file(exemple.path(), dossier.Chemin(exemple.path().filename().string()));
    const std::string commande = "cd '" + dossier.Chemin("") + "' && LC_ALL=C.UTF-8 '" +
                                 MORVALIS_EXECUTABLE + "' " + mots[0] + " " + mots[1] +
                                 (mots.size() == 4 ? " " + mots[2] + " " + mots[3] : "") +
                                 " >sortie";
    EXPECT_EQ(std::system(commande.c_str()), 0) << attendu;
    EXPECT_EQ(LireFichier(dossier.Chemin(mots[1])), LireFichier((attendu / "cible").string()))
        << attendu;
    EXPECT_EQ(SansDate(LireFichier(dossier.Chemin(mots[0] + ".log"))),
              LireFichier((attendu / "journal").string()))
        << attendu;
    EXPECT_EQ(LireFichier(dossier.Chemin("sortie")), LireFichier((attendu / "sortie").string()))
        << attendu;
    ++cas;
  }
  EXPECT_GE(cas, 2);
}

}  // namespace
}  // namespace morvalis
