#include "io/FluxLecture.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;

std::vector<std::string> LireTout(const std::string& contenu, std::int64_t* ligneFinale = nullptr) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("source.ptp");
  EcrireFichier(nom, contenu);
  FluxLecture flux;
  EXPECT_TRUE(flux.OpenTextFile(nom));
  std::vector<std::string> lignes;
  while (!flux.AtEndOfStream()) lignes.emplace_back(flux.ReadLine());
  if (ligneFinale) *ligneFinale = flux.Line();
  EXPECT_TRUE(flux.Close());
  return lignes;
}

TEST(FluxLecture, EveryKindOfLineEndEndsALine) {
  using L = std::vector<std::string>;
  struct Cas {
    std::string contenu;
    L lignes;
  };
  const Cas cas[] = {
      {"", {}},
      {"a\r\nb\r\nc\r\n", {"a", "b", "c"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\r\r\n", {"a", ""}},
      {"\n\n\n", {"", "", ""}},
      {"\r", {""}},
      {"sans fin", {"sans fin"}},
      {std::string("nul\0octet\xFF", 10), {std::string("nul\0octet\xFF", 10)}},
      {"a\tb \r\n", {"a\tb "}},
  };
  for (const auto& [contenu, lignes] : cas) EXPECT_EQ(LireTout(contenu), lignes) << contenu;
}

TEST(FluxLecture, CountsLinesFromOne) {
  std::int64_t ligne = 0;
  EXPECT_EQ(LireTout("a\r\nb\r\nc\r\n", &ligne).size(), 3u);
  EXPECT_EQ(ligne, 4);
  EXPECT_TRUE(LireTout("", &ligne).empty());
  EXPECT_EQ(ligne, 1);
}

TEST(FluxLecture, LinesLongerThanTheBufferAndCrLfAcrossItsEdge) {
  // The buffer holds 1 MiB: put a CR on its last byte and the LF on the next block.
  const std::string longue((1 << 20) - 1, 'x');
  const std::string tresLongue(3 << 20, 'y');
  EXPECT_EQ(LireTout(longue + "\r\n" + tresLongue + "\nfin"),
            (std::vector<std::string>{longue, tresLongue, "fin"}));
}

TEST(FluxLecture, OpensOnlyExistingRegularFiles) {
  DossierTemporaire dossier;
  FluxLecture flux;
  EXPECT_FALSE(flux.OpenTextFile(dossier.Chemin("absent.ptp")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("absent.ptp")));
  std::filesystem::create_directory(dossier.Chemin("dossier.ptp"));
  EXPECT_FALSE(flux.OpenTextFile(dossier.Chemin("dossier.ptp")));
  EXPECT_FALSE(flux.Close());  // never opened
}

}  // namespace
}  // namespace morvalis
