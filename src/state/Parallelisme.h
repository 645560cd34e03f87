// How a run shares its lines out: threads beside the run's own convert blocks of lines, which the
// run then delivers in their order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <thread>

namespace morvalis {

struct Parallelisme {
  // Threads that convert blocks; with none the run converts every block itself.
  unsigned ouvriers = 0;
  // The source bytes of a block (more when one line is longer), so that the blocks in flight
  // hold little memory.
  std::size_t octetsParBloc = 48 * 1024;
};

// One thread a core beside the run's own, up to a few: beyond them the run's reading and
// writing, which no thread shares, is what bounds it.
inline Parallelisme ParallelismeDeLaMachine() {
  constexpr unsigned kOuvriersUtiles = 6;
  const unsigned coeurs = std::thread::hardware_concurrency();
  return {std::min(coeurs > 1 ? coeurs - 1 : 0U, kOuvriersUtiles)};
}

}  // namespace morvalis
