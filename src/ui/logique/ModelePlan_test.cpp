/*
 * Checks the plan model without a window: points go in through Montrer, a size through
 * Dimensionner, and the tests read back positions, picked lines, or pixels of the image that
 * Dessiner fills. The fixture shows a triangle 100 metres wide and high in a 300 by 200 view;
 * other tests build dense grids or set the size after the points. The plan keeps a pointer to the
 * points, so a test may add some after Montrer, but the legend is counted only there.
 */
#include "ui/logique/ModelePlan.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testing/EchantillonsVisionneuse.h"

namespace morvalis {
namespace {

using test::Triangle;

struct Plan : ::testing::Test {
  Plan() {
    plan.Dimensionner(300, 200);
    plan.Montrer(&points);
  }
  // Draws anew at each call, so it shows the points and the highlight as they are then.
  CouleurArgb CouleurEn(PositionEcran position) {
    plan.Dessiner(image);
    return image.Pixel(static_cast<int>(position.x), static_cast<int>(position.y));
  }
  // Declared before the plan, which holds its address, and so destroyed after it.
  PointsDuPlan points = Triangle();
  ModelePlan plan;
  ImagePlan image;
};

TEST_F(Plan, EastRightNorthUpSameScaleAllInView) {
  // The room for the points is 300 - 24 = 276 by 200 - 12 - 40 = 148 pixels, so the height decides
  // and 100 m take 148 pixels. The origin falls at (76, 160), the east point at (224, 160), the
  // north one at (76, 12).
  const PositionEcran origine = plan.VersEcran(2567400, 118200);
  const PositionEcran est = plan.VersEcran(2567500, 118200);
  const PositionEcran nord = plan.VersEcran(2567400, 118300);
  EXPECT_GT(est.x, origine.x);
  EXPECT_EQ(est.y, origine.y);
  EXPECT_LT(nord.y, origine.y);
  EXPECT_EQ(nord.x, origine.x);
  EXPECT_DOUBLE_EQ(est.x - origine.x, origine.y - nord.y);
  for (const PositionEcran& p : {origine, est, nord}) {
    EXPECT_TRUE(p.x >= 0 && p.x < 300 && p.y >= 0 && p.y < 200);
  }
  // The scale bar, bottom left, leaves them uncovered.
  EXPECT_LT(origine.y, 200 - 30);
  const PositionTerrain terrain = plan.VersTerrain(est);
  EXPECT_NEAR(terrain.est, 2567500, 1e-6);
  EXPECT_NEAR(terrain.nord, 118200, 1e-6);
}

TEST_F(Plan, OnePointOrOneSpotIsOneMetreAPixel) {
  PointsDuPlan seul;
  // Points without extent would give a scale of zero, by which positions are divided; the plan
  // keeps one metre a pixel, and the spot falls at half the width.
  seul.points = {{10, 20, 1, EtatPoint::Ecrit}, {10, 20, 2, EtatPoint::Ecrit}};
  plan.Montrer(&seul);
  EXPECT_EQ(plan.MetresParPixel(), 1);
  EXPECT_DOUBLE_EQ(plan.VersEcran(10, 20).x, 150);
}

TEST_F(Plan, EachKindInItsColourOnWhite) {
  for (const PointPlan& point : points.points)
    EXPECT_EQ(CouleurEn(plan.VersEcran(point.est, point.nord)), CouleurDe(point.etat))
        << point.ligne;
  EXPECT_EQ(CouleurEn(plan.VersEcran(2567450, 118250)), kBlanc);
  EXPECT_EQ(CouleurDe(EtatPoint::AvecMessages), 0xFFD01010u);
  EXPECT_EQ(image.largeur, 300);
  EXPECT_EQ(image.pixels.size(), 300u * 200u);
}

// Far out, many points share a pixel: it shows what most of them are, so that a few points with
// messages among many written ones do not paint the plan red, and a cluster of them does.
TEST(PlanEclairci, EachPixelShowsWhatMostOfItsPointsAre) {
  PointsDuPlan points;
  // 30000 points, over the 20000 drawn as discs. The height decides the scale: 149 m over 48
  // pixels, about 3.1 m a pixel, so some nine or ten points share a pixel. Outside the cluster one
  // in ten has messages.
  for (int i = 0; i < 200; ++i)
    for (int j = 0; j < 150; ++j) {
      const bool amas = i >= 150 && j >= 100;
      const EtatPoint etat = amas ? EtatPoint::AvecMessages
                             : (i + j) % 10 == 0 ? EtatPoint::AvecMessages
                                                 : EtatPoint::Ecrit;
      points.points.push_back({2567000.0 + i, 118000.0 + j, i * 150 + j + 1, etat});
    }
  ASSERT_GT(points.points.size(), ModelePlan::kPointsDessines);
  ModelePlan plan;
  plan.Dimensionner(120, 100);
  plan.Montrer(&points);
  EXPECT_GT(plan.MetresParPixel(), 1);
  ImagePlan image;
  plan.Dessiner(image);
  const auto pixel = [&](double est, double nord) {
    const PositionEcran p = plan.VersEcran(est, nord);
    return image.Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(pixel(2567050.5, 118050.5), CouleurDe(EtatPoint::Ecrit));
  EXPECT_EQ(pixel(2567175.5, 118125.5), CouleurDe(EtatPoint::AvecMessages));
}

TEST(PlanLegende, EachKindWithItsCountThenTheLinesWithoutAPlace) {
  // The points are completed before Montrer, which counts them. Index 1 is the written kind, the
  // triangle's own and the one added here; index 3 is the unreadable lines.
  PointsDuPlan points = Triangle();
  points.points.push_back({2567450, 118250, 4, EtatPoint::Ecrit});
  points.illisibles = 3;
  ModelePlan plan;
  plan.Montrer(&points);
  ASSERT_EQ(plan.Legende().size(), 4u);
  EXPECT_EQ(plan.Legende()[0].etat, EtatPoint::AvecMessages);
  EXPECT_EQ(plan.Legende()[1].nombre, 2);
  EXPECT_EQ(plan.Legende()[3].nombre, 3);
  plan.Montrer(nullptr);
  EXPECT_TRUE(plan.Legende().empty());
}

// The view gets its size after the points, and perhaps several times while its window settles.
TEST(PlanAjuste, EveryPointInViewWhenTheSizeComesAfterThePointsUntilTheUserMovesIt) {
  PointsDuPlan points = Triangle();
  ModelePlan plan;
  plan.Montrer(&points);
  const auto dansLaVue = [&] {
    for (const PointPlan& point : points.points) {
      const PositionEcran p = plan.VersEcran(point.est, point.nord);
      if (p.x < 0 || p.y < 0 || p.x > plan.Largeur() || p.y > plan.Hauteur()) return false;
    }
    return true;
  };
  plan.Dimensionner(100, 80);
  plan.Dimensionner(870, 460);
  EXPECT_TRUE(dansLaVue());
  // The points fill the width or the height, less the margins.
  EXPECT_NEAR(100 / plan.MetresParPixel(), 460 - ModelePlan::kMarge - 40, 1);

  // Zooming ends the automatic fit, so the next size leaves the scale alone; VoirTout starts it
  // again.
  plan.Zoomer(1, {435, 230});
  const double zoome = plan.MetresParPixel();
  plan.Dimensionner(600, 400);
  EXPECT_EQ(plan.MetresParPixel(), zoome);
  plan.VoirTout();
  plan.Dimensionner(300, 200);
  EXPECT_TRUE(dansLaVue());
}

TEST_F(Plan, TheNearestPointWithinTheRadiusIsPicked) {
  const PositionEcran messages = plan.VersEcran(2567500, 118200);
  struct Cas {
    double dx;
    double dy;
    std::int64_t ligne;  // 0: none; the radius itself is outside
  };
  // Squared distances must be under 36: (4, 4) gives 32 and picks, (5, 4) gives 41 and misses, and
  // 6 straight to the left gives 36 itself and misses.
  const Cas cas[] = {{0, 0, 2}, {3, -2, 2}, {4, 4, 2}, {5, 4, 0}, {-5.9, 0, 2}, {-6, 0, 0}};
  for (const Cas& c : cas) {
    const PointPlan* point = plan.PointSous({messages.x + c.dx, messages.y + c.dy});
    EXPECT_EQ(point ? point->ligne : 0, c.ligne) << c.dx << "," << c.dy;
  }
}

TEST_F(Plan, OnATieTheMoreTellingPointIsPicked) {
  points.points.push_back({2567500, 118200, 4, EtatPoint::Ignore});
  EXPECT_EQ(plan.PointSous(plan.VersEcran(2567500, 118200))->ligne, 2);
}

TEST_F(Plan, AClickPicksADragPans) {
  const PositionEcran messages = plan.VersEcran(2567500, 118200);
  // The pointer moves by 1 + 1 = 2, under the threshold of 4, so the release still picks, at its
  // own position: 3 pixels each way from the point, 18 against 36.
  plan.Appuyer({messages.x + 2, messages.y + 2});
  EXPECT_FALSE(plan.Glisser({messages.x + 3, messages.y + 3}));  // under the threshold
  EXPECT_EQ(plan.Relacher({messages.x + 3, messages.y + 3}), 2);

  const PositionEcran depart = plan.VersEcran(2567400, 118200);
  plan.Appuyer(depart);
  // The first move past the threshold pans by the whole way since the press, so after the second
  // the ground has moved by the full (40, 30).
  EXPECT_TRUE(plan.Glisser({depart.x + 20, depart.y + 10}));
  EXPECT_TRUE(plan.Glisser({depart.x + 40, depart.y + 30}));
  EXPECT_EQ(plan.Relacher({depart.x + 40, depart.y + 30}), std::nullopt);
  // The ground follows the pointer.
  const PositionEcran apres = plan.VersEcran(2567400, 118200);
  EXPECT_NEAR(apres.x, depart.x + 40, 1e-6);
  EXPECT_NEAR(apres.y, depart.y + 30, 1e-6);
  // A release without a press picks nothing.
  EXPECT_EQ(plan.Relacher(apres), std::nullopt);
}

TEST_F(Plan, ZoomAboutAPointThenFitAgain) {
  const double avant = plan.MetresParPixel();
  const PositionEcran pointeur{70, 50};
  const PositionTerrain terrain = plan.VersTerrain(pointeur);
  plan.Zoomer(2, pointeur);
  EXPECT_NEAR(plan.MetresParPixel(), avant / (1.25 * 1.25), 1e-9);
  const PositionTerrain apres = plan.VersTerrain(pointeur);
  EXPECT_NEAR(apres.est, terrain.est, 1e-6);
  EXPECT_NEAR(apres.nord, terrain.nord, 1e-6);
  plan.VoirTout();
  EXPECT_EQ(plan.MetresParPixel(), avant);
}

// Zoomed as far as the wheel goes, far points lie millions of pixels away: the plan stops at
// its limits and still draws.
TEST_F(Plan, ZoomStopsAtItsLimits) {
  for (int i = 0; i < 30000; ++i) points.points.push_back({2567400.0 + i, 118200, 4 + i, EtatPoint::Ecrit});
  struct Cas {
    double crans;
    double limite;
  };
  for (const Cas& c : {Cas{200, 1e-3}, Cas{-200, 1e5}}) {
    // Fits the view again, so the second case does not start from the first one's limit. Close in,
    // few points are in view and are drawn as discs; far out, over 20000 are, and they take the
    // pixel path.
    plan.Montrer(&points);
    plan.Zoomer(c.crans, plan.VersEcran(2567400, 118200));
    EXPECT_EQ(plan.MetresParPixel(), c.limite);
    plan.Dessiner(image);
    EXPECT_EQ(image.pixels.size(), 300u * 200u);
  }
}

TEST(BarreEchelle, RoundLengths) {
  struct Cas {
    double metresParPixel;
    double metres;
    int pixels;
    double valeur;
    const char* unite;
  };
  // At 0.3 m a pixel, 120 pixels are 36 m: 20 fits, 50 does not, and 20 / 0.3 rounds to 67 pixels.
  // At 25, 3000 m gives 2000, read as 2 km.
  const Cas cas[] = {
      {1.0, 100, 100, 100, "m"}, {0.3, 20, 67, 20, "m"},       {0.45, 50, 111, 50, "m"},
      {25.0, 2000, 80, 2, "km"}, {0.01, 1, 100, 1, "m"},       {0.001, 0.1, 100, 0.1, "m"},
      {10.0, 1000, 100, 1, "km"},
  };
  for (const Cas& c : cas) {
    const BarreEchelle barre = ChoisirBarreEchelle(c.metresParPixel, 120);
    EXPECT_DOUBLE_EQ(barre.metres, c.metres) << c.metresParPixel;
    EXPECT_EQ(barre.pixels, c.pixels) << c.metresParPixel;
    EXPECT_DOUBLE_EQ(barre.valeur, c.valeur) << c.metresParPixel;
    EXPECT_EQ(barre.unite, c.unite) << c.metresParPixel;
  }
}

TEST_F(Plan, ThePickedPointIsRinged) {
  const PositionEcran ecrit = plan.VersEcran(2567400, 118200);
  const auto anneau = [&] {
    // The ring covers distances 5 to 7 from the point's centre, beyond the disc's 3, so six pixels
    // to the side meets it alone.
    return CouleurEn({ecrit.x + 6, ecrit.y});
  };
  EXPECT_EQ(anneau(), kBlanc);
  plan.Surligner(1);
  EXPECT_EQ(anneau(), kNoir);
  EXPECT_EQ(CouleurEn(ecrit), CouleurDe(EtatPoint::Ecrit));
  plan.Surligner(std::nullopt);
  EXPECT_EQ(anneau(), kBlanc);
}

// The bar and its text stand on a light box, over the points under them as well.
TEST(PlanBarre, ABoxUnderTheBarAndItsText) {
  PointsDuPlan points;
  for (int i = 0; i < 300; ++i)
    for (int j = 0; j < 200; ++j)
      points.points.push_back({i * 1.0, j * 1.0, i * 200 + j + 1, EtatPoint::AvecMessages});
  ModelePlan plan;
  plan.Dimensionner(300, 200);
  plan.Montrer(&points);
  // At the fit the points stop at y = 160, above the box that starts at 162; zooming by 1.5625
  // about the middle brings them down to about 194, under it.
  plan.Zoomer(2, {150, 100});
  plan.MesurerTexteBarre(200, 14);
  ImagePlan image;
  plan.Dessiner(image);
  // The text's 200 pixels are wider than the bar's 116, so the box runs from x = 8 to 216: 202 is
  // inside thanks to the text, 222 is outside.
  const int xTexte = ModelePlan::kMarge + 190;
  const int yTexte = static_cast<int>(plan.PositionTexteBarre().y) - 7;
  const CouleurArgb rouge = CouleurDe(EtatPoint::AvecMessages);
  EXPECT_EQ(image.Pixel(xTexte + 20, yTexte), rouge);
  const CouleurArgb sousTexte = image.Pixel(xTexte, yTexte);
  EXPECT_NE(sousTexte, rouge);
  // Lighter than the point, in every component.
  for (int decalage : {16, 8, 0})
    EXPECT_GT((sousTexte >> decalage) & 0xFFu, (rouge >> decalage) & 0xFFu) << decalage;
}

TEST_F(Plan, TheScaleBarIsDrawnBottomLeftOnlyWithPoints) {
  plan.Dessiner(image);
  const auto barre = plan.Barre();
  ASSERT_TRUE(barre);
  // 120 pixels are 81 m here, so the bar is 50 m, 74 pixels long. Its line covers rows 187 and 188
  // and its ticks rows 182 to 187; between the ticks, white lightened stays white.
  const int bas = 200 - ModelePlan::kMarge;
  EXPECT_EQ(image.Pixel(ModelePlan::kMarge + barre->pixels / 2, bas - 1), kNoir);
  EXPECT_EQ(image.Pixel(ModelePlan::kMarge, bas - 5), kNoir);
  EXPECT_EQ(image.Pixel(ModelePlan::kMarge + barre->pixels, bas - 5), kNoir);
  EXPECT_EQ(image.Pixel(ModelePlan::kMarge + barre->pixels / 2, bas - 5), kBlanc);

  PointsDuPlan vide;
  // An empty list, not a null pointer: the bar goes too, and the new drawing clears the old one.
  plan.Montrer(&vide);
  EXPECT_FALSE(plan.Barre());
  plan.Dessiner(image);
  EXPECT_EQ(image.Pixel(ModelePlan::kMarge + 10, bas - 1), kBlanc);
}

}  // namespace
}  // namespace morvalis
