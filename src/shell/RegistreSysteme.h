// The registry of the system the program runs on.
#pragma once

#include <memory>

#include "shell/Registre.h"

namespace morvalis {

// Windows' own registry there, over RegOpenKeyExA, RegQueryValueExA and RegCloseKey; on Linux,
// which has none, a registry where no key opens.
std::unique_ptr<Registre> RegistreDuSysteme();

}  // namespace morvalis
