// The topics of the value tables, one row each, with the table of each direction.
#include "tables/GroupesThemes.h"

#include <array>
#include <cstddef>

namespace morvalis {

namespace {

struct GroupesDuTheme {
  std::int32_t Theme;
  GroupeValeurs versPrecisions;
  GroupeValeurs versValeur;
};

using G = GroupeValeurs;
constexpr GroupesDuTheme kGroupes[] = {
    {1, G::PF, G::PF},     {71, G::PF, G::PF},     {81, G::PF, G::PF},
    {6, G::BF, G::BF},     {76, G::BF, G::BF},     {86, G::BF, G::BF},
    {2, G::CSOD, G::CSOD}, {3, G::CSOD, G::CSOD},  {72, G::CSOD, G::CSOD},
    {73, G::CSOD, G::CSOD}, {82, G::CSOD, G::CSOD}, {83, G::CSOD, G::CSOD},
    {kThemeVide, G::CSOD, G::Aucun},
};

// The rows by topic number, every topic from 0 to 99; a topic without a row has no table.
constexpr std::size_t kNbThemes = 100;
constexpr auto kParTheme = [] {
  std::array<GroupesDuTheme, kNbThemes> parTheme{};
  for (const GroupesDuTheme& groupes : kGroupes)
    parTheme[static_cast<std::size_t>(groupes.Theme)] = groupes;
  return parTheme;
}();

const GroupesDuTheme& Groupes(std::int32_t Theme) {
  static constexpr GroupesDuTheme kSansTable{0, G::Aucun, G::Aucun};
  if (Theme < 0 || static_cast<std::size_t>(Theme) >= kNbThemes) return kSansTable;
  return kParTheme[static_cast<std::size_t>(Theme)];
}

}  // namespace

GroupeValeurs GroupeVersPrecisions(std::int32_t Theme) { return Groupes(Theme).versPrecisions; }

GroupeValeurs GroupeVersValeur(std::int32_t Theme) { return Groupes(Theme).versValeur; }

}  // namespace morvalis
