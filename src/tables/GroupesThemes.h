// Which value table serves a topic, in each direction of the translation.
#pragma once

#include <cstdint>

namespace morvalis {

// Topic of a line whose topic column is blank.
inline constexpr std::int32_t kThemeVide = 10;

enum class GroupeValeurs { Aucun, PF, BF, CSOD };

// From a Valeur to its precisions (.ptv to .ptp): a blank topic is read as CS/OD.
GroupeValeurs GroupeVersPrecisions(std::int32_t Theme);
// From a precision to its Valeur (.ptp to .ptv): a blank topic has no table.
GroupeValeurs GroupeVersValeur(std::int32_t Theme);

}  // namespace morvalis
