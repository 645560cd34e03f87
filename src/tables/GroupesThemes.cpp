// The topics of the value tables, one row each, with the table of each direction.
#include "tables/GroupesThemes.h"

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

const GroupesDuTheme* Chercher(std::int32_t Theme) {
  for (const GroupesDuTheme& groupes : kGroupes)
    if (groupes.Theme == Theme) return &groupes;
  return nullptr;
}

}  // namespace

GroupeValeurs GroupeVersPrecisions(std::int32_t Theme) {
  const GroupesDuTheme* groupes = Chercher(Theme);
  return groupes ? groupes->versPrecisions : G::Aucun;
}

GroupeValeurs GroupeVersValeur(std::int32_t Theme) {
  const GroupesDuTheme* groupes = Chercher(Theme);
  return groupes ? groupes->versValeur : G::Aucun;
}

}  // namespace morvalis
