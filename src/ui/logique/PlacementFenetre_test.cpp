/*
 * Checks the placing of windows and the scaling of their sizes with plain numbers, no window or
 * screen being needed. Placement cases give the wanted and minimum sizes, the work area and
 * perhaps a parent, then the exact frame expected.
 */
#include "ui/logique/PlacementFenetre.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

// A 1366 x 768 screen less a task bar of 40 pixels at its foot.
constexpr Rectangle kEcran{0, 0, 1366, 728};

TEST(PlacementFenetre, EveryWindowLiesWholeOnItsScreen) {
  struct Cas {
    const char* quoi;
    Taille voulue;
    Taille minimale;
    Rectangle zone;
    std::optional<Rectangle> parent;
    Rectangle attendu;
  };
  // Centring halves the free space in whole numbers: (1366 - 511) / 2 gives 427. The room is 1366
  // - 2 x 8 = 1350 wide and 712 high, which caps even a minimum of 2000. Near the corner, centring
  // gives x = 1200 + (300 - 400) / 2 = 1150, brought back to the last place that fits, 1366 - 8 -
  // 400 = 958.
  const Cas cas[] = {
      {"the main window, centred", {511, 207}, {}, kEcran, std::nullopt, {427, 260, 511, 207}},
      {"the viewer at scale 2, shrunk to the screen", {1800, 1200}, {}, kEcran, std::nullopt,
       {8, 8, 1350, 712}},
      {"one pixel too wide", {1351, 100}, {}, kEcran, std::nullopt, {8, 314, 1350, 100}},
      {"exactly as wide as the room", {1350, 100}, {}, kEcran, std::nullopt, {8, 314, 1350, 100}},
      {"a minimum the screen allows", {100, 50}, {300, 90}, kEcran, std::nullopt,
       {533, 319, 300, 90}},
      {"a minimum larger than the screen", {100, 50}, {2000, 90}, kEcran, std::nullopt,
       {8, 319, 1350, 90}},
      {"centred on its parent", {200, 100}, {}, kEcran, Rectangle{100, 100, 400, 300},
       {200, 200, 200, 100}},
      {"a parent near the corner: moved back on", {400, 300}, {}, kEcran,
       Rectangle{1200, 600, 300, 200}, {958, 420, 400, 300}},
      {"a parent half off the left", {400, 300}, {}, kEcran, Rectangle{-300, -50, 200, 200},
       {8, 8, 400, 300}},
      {"a second screen to the right, its bar on top", {500, 400}, {},
       Rectangle{1366, 40, 1920, 1040}, std::nullopt, {2076, 360, 500, 400}},
  };
  for (const Cas& c : cas) {
    const Rectangle place = PlacerFenetre(c.voulue, c.minimale, c.zone, c.parent);
    EXPECT_EQ(place, c.attendu) << c.quoi;
    // These bounds restate the margin rule apart from the expected frames, so a mistaken
    // expectation would show too. They hold for work areas of at least 16 pixels each way; on a
    // smaller one the length falls to 0 and the start stays at the near margin.
    EXPECT_GE(place.x, c.zone.x + kMargeEcran) << c.quoi;
    EXPECT_GE(place.y, c.zone.y + kMargeEcran) << c.quoi;
    EXPECT_LE(place.x + place.largeur, c.zone.x + c.zone.largeur - kMargeEcran) << c.quoi;
    EXPECT_LE(place.y + place.hauteur, c.zone.y + c.zone.hauteur - kMargeEcran) << c.quoi;
  }
}

TEST(PlacementFenetre, SizesAt96DotsPerInchScaleUpToWholePixels) {
  EXPECT_EQ(AlEchelle({457, 99}, 1), (Taille{457, 99}));
  EXPECT_EQ(AlEchelle({457, 99}, 2), (Taille{914, 198}));
  // 571.25 and 123.75 both go up, so no part of a pixel is cut off.
  EXPECT_EQ(AlEchelle({457, 99}, 1.25), (Taille{572, 124}));
  EXPECT_EQ(AlEchelle({430, 96}, 1.5), (Taille{645, 144}));
  EXPECT_EQ(AlEchelle({100, 10}, 1.1), (Taille{110, 11}));  // not 111, by a rounding of the product
}

}  // namespace
}  // namespace morvalis
