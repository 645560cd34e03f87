#include "points/FormatPtv.h"

#include <gtest/gtest.h>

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

TEST(FormatPtv, BothReadingsAgreeAtTheLimitsOfEveryField) {
  std::vector<test::TextesAuxLimites> champs = test::ChampsCommunsAuxLimites();
  champs.push_back({26, {"R", "r", " ", "O", "N", "0"}, {}});
  std::vector<std::string> valeurs = test::DeuxChiffres();
  valeurs.push_back("  ");
  champs.push_back({28, valeurs, {" 1", "1 ", "+1", "-1", "1."}});
  test::ComparerAuxLimites({kValides[0], kValides[1], kValides[2], kValides[3]}, champs,
                           LireLignePtvUsuelle, LireLignePtvChampParChamp);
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
