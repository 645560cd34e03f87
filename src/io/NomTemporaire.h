// The name of a replacement file while it is written beside its target.
#pragma once

#include <string>

namespace morvalis {

// Tries at a free name before the folder is deemed unable to take one.
inline constexpr int kEssaisNomTemporaire = 64;

// ".morvalis-XXXXXX.tmp", six random characters: hidden, and short whatever the length of the
// target's name, so that it always fits the folder.
std::string NomTemporaireCache();

}  // namespace morvalis
