// The program's title and version, shown by the banner and the About box.
#pragma once

#include <string_view>

namespace morvalis {

inline constexpr std::string_view kTitreProgramme = "Morvalis";
inline constexpr int kVersionMajeure = MORVALIS_VERSION_MAJEURE;
inline constexpr int kVersionMineure = MORVALIS_VERSION_MINEURE;
inline constexpr int kVersionRevision = MORVALIS_VERSION_REVISION;

}  // namespace morvalis
