/*
 * Fills small grids with known numbers of points, then checks the kind shown, the totals and the
 * painted image. The cases cover ties, a cluster among scattered points, positions outside the
 * grid and a second sizing.
 */
#include "ui/logique/DensitePlan.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/logique/ModelePlan.h"

namespace morvalis {
namespace {

struct Nombres {
  int ecrits;
  int avecMessages;
  int ignores;
};

// Written points go in first, yet points with messages must win a tie: the result depends on the
// counts and not on the order of arrival.
void Placer(DensitePlan& densite, int x, int y, const Nombres& nombres) {
  for (int i = 0; i < nombres.ecrits; ++i) densite.Ajouter(x, y, EtatPoint::Ecrit);
  for (int i = 0; i < nombres.avecMessages; ++i) densite.Ajouter(x, y, EtatPoint::AvecMessages);
  for (int i = 0; i < nombres.ignores; ++i) densite.Ajouter(x, y, EtatPoint::Ignore);
}

TEST(DensitePlan, APixelShowsItsMostFrequentKindTheMoreTellingOnATie) {
  struct Cas {
    Nombres nombres;
    std::optional<EtatPoint> montre;
  };
  // The columns are written, with messages, ignored. In {2, 1, 3} the 3 ignored points win
  // although that kind comes last on a tie.
  const Cas cas[] = {
      {{9, 1, 0}, EtatPoint::Ecrit},  // one refused point among many written ones
      {{1, 2, 0}, EtatPoint::AvecMessages},
      {{2, 1, 3}, EtatPoint::Ignore},
      {{1, 1, 0}, EtatPoint::AvecMessages},
      {{1, 1, 1}, EtatPoint::AvecMessages},
      {{2, 0, 2}, EtatPoint::Ecrit},
      {{0, 0, 1}, EtatPoint::Ignore},
      {{0, 0, 0}, std::nullopt},
  };
  for (const Cas& c : cas) {
    DensitePlan densite;
    densite.Dimensionner(2, 2);
    Placer(densite, 1, 0, c.nombres);
    EXPECT_EQ(densite.EtatMontre(1, 0), c.montre)
        << c.nombres.ecrits << ' ' << c.nombres.avecMessages << ' ' << c.nombres.ignores;
    EXPECT_EQ(densite.EtatMontre(0, 0), std::nullopt);  // its neighbours hold nothing
    // Also catches x and y being swapped, as (0, 1) would then hold the points.
    EXPECT_EQ(densite.EtatMontre(0, 1), std::nullopt);
  }
}

// A source mostly written, with refused points scattered among the others and one cluster of
// them: the overview is blue where blue dominates and red only in the cluster.
TEST(DensitePlan, ScatteredRefusedPointsNoLongerPaintTheWholeOverview) {
  constexpr int kCote = 8;
  DensitePlan densite;
  densite.Dimensionner(kCote, kCote);
  for (int y = 0; y < kCote; ++y)
    for (int x = 0; x < kCote; ++x) Placer(densite, x, y, {20, 1, 2});
  // Adds to what the pixel already has: 20 written, 41 with messages and 2 ignored, so it alone
  // turns red.
  Placer(densite, 3, 4, {0, 40, 0});
  ImagePlan image;
  image.Dimensionner(kCote, kCote);
  densite.Peindre(image);
  const auto& pixels = image.pixels;
  const CouleurArgb rouge = CouleurDe(EtatPoint::AvecMessages);
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), rouge), 1);
  EXPECT_EQ(image.Pixel(3, 4), rouge);
  // The other 63 of the 64 pixels keep 20 written points against 1 and 2.
  EXPECT_EQ(std::count(pixels.begin(), pixels.end(), CouleurDe(EtatPoint::Ecrit)),
            kCote * kCote - 1);
  // Totals count points and not pixels: 1280 written, 64 + 40 = 104 with messages and 128 ignored.
  EXPECT_EQ(densite.Totaux(), (ComptesEtats{20 * kCote * kCote, kCote * kCote + 40,
                                            2 * kCote * kCote}));
}

TEST(DensitePlan, PointsOutsideAreNeitherShownNorCountedAndEmptyPixelsKeepTheirColour) {
  DensitePlan densite;
  densite.Dimensionner(3, 2);
  // Each position lies one step beyond a different side of the 3 by 2 grid.
  for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}})
    densite.Ajouter(x, y, EtatPoint::AvecMessages);
  densite.Ajouter(2, 1, EtatPoint::Ignore);
  EXPECT_EQ(densite.Totaux(), (ComptesEtats{0, 0, 1}));
  ImagePlan image;
  image.Dimensionner(3, 2);
  densite.Peindre(image);
  // Pixels are stored row by row, so (2, 1) is at 1 * 3 + 2 = 5, the last one; the others keep the
  // image's white.
  EXPECT_EQ(image.pixels, (std::vector<CouleurArgb>{kBlanc, kBlanc, kBlanc, kBlanc, kBlanc,
                                                    CouleurDe(EtatPoint::Ignore)}));
  // A new size starts empty.
  densite.Dimensionner(3, 2);
  // The size is the same as before, so this shows that the counts themselves are cleared.
  EXPECT_EQ(densite.EtatMontre(2, 1), std::nullopt);
  EXPECT_EQ(densite.Totaux(), (ComptesEtats{}));
}

}  // namespace
}  // namespace morvalis
