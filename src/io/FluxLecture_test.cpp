/*
 * Reads small and large files through the stream and compares the lines, the line count and the
 * reason for stopping. Most tests go through one of two helpers: LireTout expects a reading that
 * ends and closes well, while Arret reads until the stream stops and reports why. Sizes are chosen
 * around the 1 MiB buffer and the longest line.
 */
#include "io/FluxLecture.h"

#include <gtest/gtest.h>

#include "io/SystemeFichiersSysteme.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;

std::vector<std::string> LireTout(const std::string& contenu, std::int64_t* ligneFinale = nullptr) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("source.ptp");
  EcrireFichier(nom, contenu);
  SystemeFichiersSysteme systeme;
  FluxLecture flux;
  EXPECT_TRUE(flux.OpenTextFile(systeme, nom));
  // Strings, not views: what ReadLine returns lasts only until the next AtEndOfStream.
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
  // In "a\r\r\n" the first CR ends "a"; the second ends an empty line and takes the LF with it,
  // which gives two lines, not three.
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
  // Each ReadLine adds one to a count that starts at 1, so three lines leave 4.
  EXPECT_EQ(ligne, 4);
  EXPECT_TRUE(LireTout("", &ligne).empty());
  EXPECT_EQ(ligne, 1);
}

TEST(FluxLecture, LinesUpToTheLongestAndCrLfAcrossTheBufferEdge) {
  // The buffer holds 1 MiB at first: put a CR on its last byte and the LF on the next block.
  const std::string presque((1 << 20) - 1, 'x');
  const std::string longueMaximale(FluxLecture::kLongueurMaximale, 'y');
  // The LF left waiting by the first line is dropped after the next read. A longest line then
  // fills the buffer, which grows by a single byte to see its CR or LF.
  EXPECT_EQ(LireTout(presque + "\r\n" + longueMaximale + "\r\n" + longueMaximale + "\nfin"),
            (std::vector<std::string>{presque, longueMaximale, longueMaximale, "fin"}));
  // Exactly the longest length is still accepted when the file ends there.
  EXPECT_EQ(LireTout(longueMaximale), std::vector<std::string>{longueMaximale});
}

// Reads `contenu` to its end or its stop; answers the stop and the number of the line it came at.
std::pair<FluxLecture::Arret, std::int64_t> Arret(const std::string& contenu,
                                                  test::SystemeFichiersDefaillant& systeme) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("source.ptp");
  EcrireFichier(nom, contenu);
  FluxLecture flux;
  EXPECT_TRUE(flux.OpenTextFile(systeme, nom));
  while (!flux.AtEndOfStream()) flux.ReadLine();
  EXPECT_TRUE(flux.ReadLine().empty());
  // ReadLine counts a line before it looks for its end, so the refused third line leaves Line() at
  // 4, and 4 - 1 is its number.
  return {flux.Arreter(), flux.Line() - 1};
}

TEST(FluxLecture, ALineBeyondTheLongestStopsTheReadingAtItsNumber) {
  const std::string tropLongue(FluxLecture::kLongueurMaximale + 1, 'z');
  // With or without its own line end, the line is refused as soon as one byte more than the limit
  // is buffered.
  for (const std::string& fin : {std::string("\r\n"), std::string()}) {
    test::SystemeFichiersDefaillant systeme;
    EXPECT_EQ(Arret("a\nb\n" + tropLongue + fin + "c\n", systeme),
              std::make_pair(FluxLecture::Arret::LigneTropLongue, std::int64_t{3}));
  }
}

TEST(FluxLecture, AFailedOrInterruptedReadStopsTheReading) {
  const std::string grand(3 << 20, '\n');  // more than one read
  test::SystemeFichiersDefaillant echec;
  // Lines this short never make the buffer grow, so a read brings at most 1 MiB and the 3 MiB need
  // several.
  echec.FaireEchouer(SystemeFichiers::Operation::Lire, 2);
  EXPECT_EQ(Arret(grand, echec).first, FluxLecture::Arret::Echec);
  test::SystemeFichiersDefaillant interruption;
  interruption.InterrompreLecture(2, 15);
  EXPECT_EQ(Arret(grand, interruption).first, FluxLecture::Arret::Interruption);
}

TEST(FluxLecture, OpensOnlyExistingRegularFiles) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  // One stream serves both refusals, since a failed open returns before it changes the stream.
  FluxLecture flux;
  EXPECT_FALSE(flux.OpenTextFile(systeme, dossier.Chemin("absent.ptp")));
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("absent.ptp")));
  std::filesystem::create_directory(dossier.Chemin("dossier.ptp"));
  EXPECT_FALSE(flux.OpenTextFile(systeme, dossier.Chemin("dossier.ptp")));
  EXPECT_FALSE(flux.Close());  // never opened
}

}  // namespace
}  // namespace morvalis
