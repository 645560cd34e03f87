// How many processors the process may run on, which may be fewer than the machine has.
#pragma once

namespace morvalis {

// The processors of the process's affinity set (at least one); the machine's when the system
// cannot tell.
unsigned CoeursPermis();

}  // namespace morvalis
