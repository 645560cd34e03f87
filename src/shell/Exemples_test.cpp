// Golden runs: each folder of testdata/golden holds the arguments of one batch run on the bundled
// examples and the target, log (its date replaced by "<date>") and standard output it must give.
// The output is kept as UTF-8 text; redirected from a console that does not speak UTF-8, the
// program writes it in Windows-1252, on every system alike.
#include <gtest/gtest.h>

#include <sstream>

#include "io/Windows1252.h"
#include "testing/Programme.h"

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
    const auto mots = Mots(LireFichier((attendu / "arguments").string()));
    ASSERT_GE(mots.size(), 2u) << attendu;
    test::DossierTemporaire dossier;
    for (const auto& exemple : fs::directory_iterator(MORVALIS_EXAMPLES_DIR))
      fs::copy_file(exemple.path(), dossier.Chemin(exemple.path().filename().string()));
    std::string arguments = mots[0] + " " + mots[1];
    if (mots.size() == 4) arguments += " " + mots[2] + " " + mots[3];
    const auto programme = test::LancerProgramme(dossier, arguments);
    EXPECT_EQ(programme.statut, 0) << attendu;
    EXPECT_EQ(programme.erreurs, "") << attendu;
    EXPECT_EQ(LireFichier(dossier.Chemin(mots[1])), LireFichier((attendu / "cible").string()))
        << attendu;
    EXPECT_EQ(SansDate(LireFichier(dossier.Chemin(mots[0] + ".log"))),
              LireFichier((attendu / "journal").string()))
        << attendu;
    EXPECT_EQ(programme.sortie,
              TexteSystemeVersWindows1252(LireFichier((attendu / "sortie").string())))
        << attendu;
    ++cas;
  }
  EXPECT_GE(cas, 2);
}

}  // namespace
}  // namespace morvalis
