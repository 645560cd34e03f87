#include "points/FormatPtv.h"

#include <gtest/gtest.h>

#include "points/LecteursChamps.h"
#include "testing/DeuxLectures.h"

namespace morvalis {
namespace {

// Columns:                1 3   7   11          23 26 28   33          45          57      65      73          86
const std::vector<std::string> kValides = {
    "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB",
    "    12  34        1002 5 r 62.  2600200.000 1200500.000                              ",
    "06 400   0        1003 2NR 17.    2600300.5  1200600.25     12.5        mur          M1",
    "81   1 999123456789012 6 R 89.          .25 1200700.000",
    "02  12  34        1004 3 R 13.  -600400.000  200700.000",
};

TEST(FormatPtv, UsualReadingAgreesWithTheFieldByFieldReadingOnEveryPrefixAndVariant) {
  const int prises = test::ComparerLectures(test::LignesEprouvees(kValides, 20261219, 4000),
                                            LireLignePtvUsuelle, LireLignePtvChampParChamp);
  EXPECT_GT(prises, 400);
}

// The quality fields of a .ptv line, at their limits.
std::vector<test::TextesAuxLimites> ChampsAuxLimites() {
  std::vector<test::TextesAuxLimites> champs = test::ChampsCommunsAuxLimites();
  champs.push_back({26, {"R", "r", " ", "O", "N", "0"}, {}});
  std::vector<std::string> valeurs = test::DeuxChiffres();
  valeurs.push_back("  ");
  champs.push_back({28, valeurs, {" 1", "1 ", "+1", "-1", "1."}});
  return champs;
}

TEST(FormatPtv, BothReadingsAgreeAtTheLimitsOfEveryField) {
  test::ComparerAuxLimites({kValides[0], kValides[1], kValides[2], kValides[3]},
                           ChampsAuxLimites(), LireLignePtvUsuelle, LireLignePtvChampParChamp);
}

// The whole-line check takes only lines that the field-by-field reading takes, into the same
// point, on the lines of both tests above; and it takes the lines as the writer writes them.
TEST(FormatPtv, WholeLineCheckAgreesWithTheFieldByFieldReading) {
  std::vector<std::string> lignes = test::LignesEprouvees(kValides, 20261219, 4000);
  const std::vector<std::string> limites = test::LignesAuxLimites(
      {kValides[0], kValides[1], kValides[2], kValides[3]}, ChampsAuxLimites());
  lignes.insert(lignes.end(), limites.begin(), limites.end());
  EXPECT_GT(test::ComparerLectures(lignes, LireLignePtvEcrite, LireLignePtvChampParChamp), 400);
}

TEST(FormatPtv, WrittenLinesTakeTheWholeLineCheck) {
  // The third line's Y and X have fewer decimals than written, the fourth line's Y too.
  for (const std::string& ligne : {kValides[0], kValides[1]}) {
    EnregPoint point;
    EXPECT_TRUE(LireLignePtvEcrite(ligne, point)) << ligne;
  }
  for (const std::string& ligne : {kValides[2], kValides[3]}) {
    EnregPoint point;
    EXPECT_FALSE(LireLignePtvEcrite(ligne, point)) << ligne;
  }
}

TEST(FormatPtv, UsualLinesTakeTheUsualReading) {
  for (const std::string& ligne : {kValides[0], kValides[1], kValides[2], kValides[3]}) {
    EnregPoint point;
    EXPECT_TRUE(LireLignePtvUsuelle(ligne, point)) << ligne;
  }
  EnregPoint point;
  EXPECT_FALSE(LireLignePtvUsuelle(kValides[4], point));
  test::EtatAvecLog t;
  EXPECT_TRUE(LireLignePtv(t.etat, kValides[4], point));
  EXPECT_EQ(point.CoordY, -600400.0);
}

}  // namespace
}  // namespace morvalis
