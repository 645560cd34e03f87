// The process affinity mask: the processors of its group that it may run on.
#include "state/CoeursPermis.h"

#include <windows.h>

#include <bit>
#include <cstdint>
#include <thread>

namespace morvalis {

unsigned CoeursPermis() {
  DWORD_PTR processus = 0;
  DWORD_PTR systeme = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &processus, &systeme) && processus != 0)
    return static_cast<unsigned>(std::popcount(static_cast<std::uintptr_t>(processus)));
  const unsigned machine = std::thread::hardware_concurrency();
  return machine > 0 ? machine : 1;
}

}  // namespace morvalis
