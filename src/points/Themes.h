// The topic codes that the working formats read and write.
#pragma once

#include <array>
#include <cstdint>

namespace morvalis {

// Every topic a .ptp or .ptv line can carry, in the two-digit form of its columns. 99 is
// written but never read.
inline constexpr std::array<std::int32_t, 22> kThemesEcrits = {
    1, 2, 3, 4, 6, 7, 9, 71, 72, 73, 74, 76, 77, 79, 81, 82, 83, 84, 86, 87, 89, 99};
inline constexpr std::int32_t kThemeNonLu = 99;

}  // namespace morvalis
