// Which value table serves a topic, in each direction of the translation.
// Defined here, for the line writers ask it for every line.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace morvalis {

// Topic of a line whose topic column is blank.
inline constexpr std::int32_t kThemeVide = 10;

enum class GroupeValeurs { Aucun, PF, BF, CSOD };

// From a Valeur to its precisions (.ptv to .ptp): a blank topic is read as CS/OD.
inline GroupeValeurs GroupeVersPrecisions(std::int32_t Theme);
// From a precision to its Valeur (.ptp to .ptv): a blank topic has no table.
inline GroupeValeurs GroupeVersValeur(std::int32_t Theme);

namespace groupes_themes {

// The topics of the value tables, one row each, with the table of each direction.
struct GroupesDuTheme {
  std::int32_t Theme;
  GroupeValeurs versPrecisions;
  GroupeValeurs versValeur;
};

using G = GroupeValeurs;
inline constexpr GroupesDuTheme kGroupes[] = {
    {1, G::PF, G::PF},     {71, G::PF, G::PF},     {81, G::PF, G::PF},
    {6, G::BF, G::BF},     {76, G::BF, G::BF},     {86, G::BF, G::BF},
    {2, G::CSOD, G::CSOD}, {3, G::CSOD, G::CSOD},  {72, G::CSOD, G::CSOD},
    {73, G::CSOD, G::CSOD}, {82, G::CSOD, G::CSOD}, {83, G::CSOD, G::CSOD},
    {kThemeVide, G::CSOD, G::Aucun},
};

// The rows by topic number, every topic from 0 to 99; a topic without a row has no table.
inline constexpr std::size_t kNbThemes = 100;
inline constexpr auto kParTheme = [] {
  std::array<GroupesDuTheme, kNbThemes> parTheme{};
  for (const GroupesDuTheme& groupes : kGroupes)
    parTheme[static_cast<std::size_t>(groupes.Theme)] = groupes;
  return parTheme;
}();

inline constexpr GroupesDuTheme kSansTable{0, G::Aucun, G::Aucun};

inline const GroupesDuTheme& Groupes(std::int32_t Theme) {
  if (Theme < 0 || static_cast<std::size_t>(Theme) >= kNbThemes) return kSansTable;
  return kParTheme[static_cast<std::size_t>(Theme)];
}

}  // namespace groupes_themes

inline GroupeValeurs GroupeVersPrecisions(std::int32_t Theme) {
  return groupes_themes::Groupes(Theme).versPrecisions;
}

inline GroupeValeurs GroupeVersValeur(std::int32_t Theme) {
  return groupes_themes::Groupes(Theme).versValeur;
}

}  // namespace morvalis
