// The count follows the affinity set the process was started with, not the machine's processors.
#include "state/CoeursPermis.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

namespace morvalis {
namespace {

#ifdef __linux__
// The first `nombre` processors the test may use, as the only ones of a thread of its own (the
// set a `taskset` gives the whole process); what CoeursPermis tells there.
unsigned CoeursPermisSurLesPremiers(const cpu_set_t& permis, int nombre) {
  cpu_set_t restreint;
  CPU_ZERO(&restreint);
  for (int cpu = 0, pris = 0; cpu < CPU_SETSIZE && pris < nombre; ++cpu) {
    if (!CPU_ISSET(cpu, &permis)) continue;
    CPU_SET(cpu, &restreint);
    ++pris;
  }
  unsigned coeurs = 0;
  std::thread fil([&] {
    EXPECT_EQ(sched_setaffinity(0, sizeof restreint, &restreint), 0);
    coeurs = CoeursPermis();
  });
  fil.join();
  return coeurs;
}

TEST(CoeursPermis, CountsTheProcessorsOfTheAffinitySet) {
  cpu_set_t permis;
  CPU_ZERO(&permis);
  ASSERT_EQ(sched_getaffinity(0, sizeof permis, &permis), 0);
  const int tous = CPU_COUNT(&permis);
  EXPECT_EQ(CoeursPermis(), static_cast<unsigned>(tous));
  for (const int nombre : {1, 2, 4}) {
    if (nombre > tous) continue;
    EXPECT_EQ(CoeursPermisSurLesPremiers(permis, nombre), static_cast<unsigned>(nombre));
  }
}
#endif

}  // namespace
}  // namespace morvalis
