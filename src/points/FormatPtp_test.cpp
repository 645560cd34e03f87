#include "points/FormatPtp.h"

#include <gtest/gtest.h>

#include "points/LecteursChamps.h"
#include "testing/DeuxLectures.h"

namespace morvalis {
namespace {

// Columns:                1 3   7   11          23 26    33          45          57      66     73            86
const std::vector<std::string> kValides = {
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB",
    "06 400  34        1003 6Nn 13.7  600300.500  200600.250                 mur          M1",
    "    12   0        1005 5 O   .5 2600500.000 1200800.000",
    "81  12  34           7 1Oo230.9        .001          0.     12.5 n   .5              ",
    "71   1 999123456789012 3 N  3.1 2600400.000 1200700.000    -12.5 O  2.0 cheville     CH",
};

TEST(FormatPtp, UsualReadingAgreesWithTheFieldByFieldReadingOnEveryPrefixAndVariant) {
  const int prises = test::ComparerLectures(test::LignesEprouvees(kValides, 20261218, 4000),
                                            LireLignePtpUsuelle, LireLignePtpChampParChamp);
  // The usual reading does take the usual lines: each valid one, and many variants.
  EXPECT_GT(prises, 400);
}

// The quality fields of a .ptp line, at their limits; the altitude of the first valid lines makes
// the altimetric pair read.
std::vector<test::TextesAuxLimites> ChampsAuxLimites() {
  const std::vector<std::string> oui_non = {"O", "N", "o", "n", " ", "R", "0"};
  const std::vector<std::string> precisions = {"  4.2", "   .5", "  0.0", "    0", "999.9",
                                               "     ", "   4.", "    .", "   00"};
  const std::vector<std::string> autres = {" -4.2", " +4.2", " 4.25", "4.2  ", "  -0.", "  4,2"};
  std::vector<test::TextesAuxLimites> champs = test::ChampsCommunsAuxLimites();
  champs.push_back({26, oui_non, {}});
  champs.push_back({27, precisions, autres});
  champs.push_back({66, oui_non, {}});
  champs.push_back({67, precisions, autres});
  return champs;
}

TEST(FormatPtp, BothReadingsAgreeAtTheLimitsOfEveryField) {
  test::ComparerAuxLimites({kValides[0], kValides[1], kValides[2], kValides[3]}, ChampsAuxLimites(),
                           LireLignePtpUsuelle, LireLignePtpChampParChamp);
}

// The whole-line check takes only lines that the field-by-field reading takes, into the same
// point, on the lines of both tests above; and it takes the lines as the writer writes them.
TEST(FormatPtp, WholeLineCheckAgreesWithTheFieldByFieldReading) {
  std::vector<std::string> lignes = test::LignesEprouvees(kValides, 20261218, 4000);
  const std::vector<std::string> limites = test::LignesAuxLimites(
      {kValides[0], kValides[1], kValides[2], kValides[3]}, ChampsAuxLimites());
  lignes.insert(lignes.end(), limites.begin(), limites.end());
  EXPECT_GT(test::ComparerLectures(lignes, LireLignePtpEcrite, LireLignePtpChampParChamp), 400);
}

TEST(FormatPtp, WrittenLinesTakeTheWholeLineCheck) {
  // The third line ends after X; the fourth has an X without decimals.
  for (const std::string& ligne : {kValides[0], kValides[1], kValides[2]}) {
    EnregPoint point;
    EXPECT_TRUE(LireLignePtpEcrite(ligne, point)) << ligne;
  }
  EnregPoint point;
  EXPECT_FALSE(LireLignePtpEcrite(kValides[3], point));
}

TEST(FormatPtp, UsualLinesTakeTheUsualReading) {
  for (const std::string& ligne : {kValides[0], kValides[1], kValides[2], kValides[3]}) {
    EnregPoint point;
    EXPECT_TRUE(LireLignePtpUsuelle(ligne, point)) << ligne;
  }
  // A sign is left to the field-by-field reading, which takes it.
  EnregPoint point;
  EXPECT_FALSE(LireLignePtpUsuelle(kValides[4], point));
  test::EtatAvecLog t;
  EXPECT_TRUE(LireLignePtp(t.etat, kValides[4], point));
  EXPECT_EQ(point.Altitude, -12.5);
  EXPECT_TRUE(t.LignesLogUtf8().empty());
}

}  // namespace
}  // namespace morvalis
