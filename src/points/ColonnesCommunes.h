// The columns that .ptp and .ptv lines share, counted from 1: the point's identity, its position
// and its comment. Each format places its own quality fields between them.
#pragma once

#include <cstddef>

namespace morvalis::colonnes_communes {

inline constexpr std::size_t kTheme = 1;
inline constexpr std::size_t kCommune = 3;
inline constexpr std::size_t kPlan = 7;
inline constexpr std::size_t kNumeroPoint = 11;
inline constexpr std::size_t kNature = 23;
inline constexpr std::size_t kFichePFP3 = 25;
inline constexpr std::size_t kCoordY = 33;
inline constexpr std::size_t kCoordX = 45;
inline constexpr std::size_t kAltitude = 57;
inline constexpr std::size_t kCommentaire = 73;
// The shortest line a usual reader takes ends after X.
inline constexpr std::size_t kFinCoordX = 55;

}  // namespace morvalis::colonnes_communes
