// The calling thread's affinity set, which it took from the process (`taskset`, cgroup cpusets).
#include "state/CoeursPermis.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace morvalis {

unsigned CoeursPermis() {
#ifdef __linux__
  cpu_set_t ensemble;
  CPU_ZERO(&ensemble);
  if (sched_getaffinity(0, sizeof ensemble, &ensemble) == 0)
    return static_cast<unsigned>(std::max(CPU_COUNT(&ensemble), 1));
#endif
  return std::max(std::thread::hardware_concurrency(), 1U);
}

}  // namespace morvalis
