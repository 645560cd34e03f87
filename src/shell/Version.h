// The program's title and version, shown by the banner and the About box. Both come from the
// project() line of the top CMakeLists.txt, which the package, the desktop entry and the manual
// page read too.
#pragma once

#include <string_view>

namespace morvalis {

inline constexpr std::string_view kTitreProgramme = MORVALIS_TITRE;
inline constexpr int kVersionMajeure = MORVALIS_VERSION_MAJEURE;
inline constexpr int kVersionMineure = MORVALIS_VERSION_MINEURE;
inline constexpr int kVersionRevision = MORVALIS_VERSION_REVISION;

}  // namespace morvalis
