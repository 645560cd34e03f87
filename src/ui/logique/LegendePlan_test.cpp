/*
 * Checks that the points are counted by state, and that the legend reorders the counts and drops
 * the empty rows.
 */
#include "ui/logique/LegendePlan.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(LegendePlan, CountsEachKindAndLeavesOutTheKindsWithoutPoints) {
  const std::vector<PointPlan> points = {{0, 0, 1, EtatPoint::Ecrit},
                                         {0, 0, 2, EtatPoint::AvecMessages},
                                         {0, 0, 3, EtatPoint::Ecrit},
                                         {0, 0, 5, EtatPoint::Ecrit}};
  const ComptesEtats comptes = CompterEtats(points);
  // The counts follow the values of EtatPoint: three written, one with messages, none ignored. The
  // legend below puts the messages first.
  EXPECT_EQ(comptes, (ComptesEtats{3, 1, 0}));
  const auto legende = Legende(comptes, 0);
  ASSERT_EQ(legende.size(), 2u);
  EXPECT_EQ(legende[0].etat, EtatPoint::AvecMessages);
  EXPECT_EQ(legende[0].nombre, 1);
  EXPECT_EQ(legende[1].etat, EtatPoint::Ecrit);
  EXPECT_EQ(legende[1].nombre, 3);
}

TEST(LegendePlan, GivesTheOverviewsFiguresAndTheLinesWithoutAPlace) {
  // The counts are given as written, with messages, ignored, so 37402 goes in second and has to
  // come out first. The 12 lines without a place come last, with no state.
  const auto legende = Legende({851877, 37402, 98084}, 12);
  ASSERT_EQ(legende.size(), 4u);
  const std::optional<EtatPoint> etats[] = {EtatPoint::AvecMessages, EtatPoint::Ecrit,
                                            EtatPoint::Ignore, std::nullopt};
  const std::int64_t nombres[] = {37402, 851877, 98084, 12};
  for (std::size_t i = 0; i < legende.size(); ++i) {
    EXPECT_EQ(legende[i].etat, etats[i]) << i;
    EXPECT_EQ(legende[i].nombre, nombres[i]) << i;
    EXPECT_FALSE(legende[i].libelle.empty()) << i;
  }
}

}  // namespace
}  // namespace morvalis
