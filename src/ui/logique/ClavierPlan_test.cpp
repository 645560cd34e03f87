/*
 * Drives a ModelePlan through AppliquerClavier and reads the result back as ground positions and
 * metres per pixel. Zoom is compared with a wheel step, the arrows with a distance in pixels, and
 * Home with a copy of the starting view.
 */
#include "ui/logique/ClavierPlan.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

// A plan of four points 800 by 400 metres apart in a view of 800 by 480 pixels.
class ClavierPlanTest : public ::testing::Test {
 protected:
  ClavierPlanTest() {
    for (const auto& [est, nord] :
         {std::pair{0.0, 0.0}, {800.0, 0.0}, {0.0, 400.0}, {800.0, 400.0}})
      points_.points.push_back({2567000 + est, 118000 + nord, 1, EtatPoint::Ecrit});
    plan_.Dimensionner(800, 480);
    plan_.Montrer(&points_);
  }
  // The pixel (400, 240) is the middle of the 800 by 480 view set in the constructor; the two must
  // change together.
  PositionTerrain Centre() const { return plan_.VersTerrain({400, 240}); }

  PointsDuPlan points_;
  ModelePlan plan_;
};

TEST_F(ClavierPlanTest, PlusAndMinusZoomAboutTheCentreAsOneWheelNotch) {
  const PositionTerrain centre = Centre();
  const double echelle = plan_.MetresParPixel();
  AppliquerClavier(plan_, CommandeClavierPlan::Rapprocher);
  EXPECT_LT(plan_.MetresParPixel(), echelle);
  // A zoom about the centre leaves the same ground under it, up to rounding.
  EXPECT_NEAR(Centre().est, centre.est, 1e-6);
  EXPECT_NEAR(Centre().nord, centre.nord, 1e-6);
  // The copy is taken after the zoom in, so both plans step back from the same state, one by the
  // key and one by the wheel.
  ModelePlan molette = plan_;
  AppliquerClavier(plan_, CommandeClavierPlan::Eloigner);
  molette.Zoomer(-1, {400, 240});
  EXPECT_DOUBLE_EQ(plan_.MetresParPixel(), molette.MetresParPixel());
  EXPECT_DOUBLE_EQ(plan_.MetresParPixel(), echelle);
}

TEST_F(ClavierPlanTest, EachArrowMovesTheViewAnEighthItsWay) {
  struct Cas {
    CommandeClavierPlan commande;
    double pixelsEst;   // how far the centre goes, in pixels of the view
    double pixelsNord;
  };
  // The steps are 800 / 8 = 100 and 480 / 8 = 60 pixels. North is positive upwards, so going up
  // adds to it.
  const Cas cas[] = {{CommandeClavierPlan::VersLaGauche, -100, 0},
                     {CommandeClavierPlan::VersLaDroite, 100, 0},
                     {CommandeClavierPlan::VersLeHaut, 0, 60},
                     {CommandeClavierPlan::VersLeBas, 0, -60}};
  for (const Cas& c : cas) {
    // Each case starts again from the full view, so that one arrow's move does not carry into the
    // next.
    plan_.VoirTout();
    const PositionTerrain avant = Centre();
    AppliquerClavier(plan_, c.commande);
    const double m = plan_.MetresParPixel();
    EXPECT_NEAR(Centre().est - avant.est, c.pixelsEst * m, 1e-6);
    EXPECT_NEAR(Centre().nord - avant.nord, c.pixelsNord * m, 1e-6);
  }
}

TEST_F(ClavierPlanTest, HomeShowsEveryPointAgain) {
  ModelePlan ensemble = plan_;
  // Two zooms and two pans change both the scale and the centre, so Home has to restore both.
  for (const auto commande : {CommandeClavierPlan::Rapprocher, CommandeClavierPlan::Rapprocher,
                              CommandeClavierPlan::VersLaDroite, CommandeClavierPlan::VersLeBas})
    AppliquerClavier(plan_, commande);
  AppliquerClavier(plan_, CommandeClavierPlan::VueDEnsemble);
  EXPECT_DOUBLE_EQ(plan_.MetresParPixel(), ensemble.MetresParPixel());
  EXPECT_DOUBLE_EQ(Centre().est, ensemble.VersTerrain({400, 240}).est);
  EXPECT_DOUBLE_EQ(Centre().nord, ensemble.VersTerrain({400, 240}).nord);
}

}  // namespace
}  // namespace morvalis
