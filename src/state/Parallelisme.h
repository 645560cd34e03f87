// How a run shares its lines out: threads beside the run's own convert blocks of lines, which the
// run then delivers in their order.
#pragma once

#include <algorithm>
#include <cstddef>

#include "state/CoeursPermis.h"

namespace morvalis {

struct Parallelisme {
  // Threads that convert blocks; with none the run converts every block itself.
  unsigned ouvriers = 0;
  // The source bytes of a block (more when one line is longer).
  std::size_t octetsParBloc = 1 << 20;
};

// The blocks the threads hold at once: one for each worker, the reading thread and the run;
// without workers, the run's one block. The ring holds twice as many, of half the size, so that
// none waits for another to give one back.
inline std::size_t BlocsEnVol(const Parallelisme& parallelisme) {
  return parallelisme.ouvriers == 0 ? 1 : std::size_t{parallelisme.ouvriers} + 2;
}

// One thread a core beside the run's and the reading thread's, up to a few: beyond them the
// run's writing, which no thread shares, is what bounds it. A worker more than the cores left
// only takes turns with the run, which then writes later: on four cores, two workers took 0.91
// to 1.00 of the time of three. On one or two cores the run alone was faster.
inline unsigned OuvriersPourCoeurs(unsigned coeurs) {
  constexpr unsigned kOuvriersUtiles = 6;
  return coeurs > 2 ? std::min(coeurs - 2, kOuvriersUtiles) : 0;
}

// The blocks share 1 MiB of source: a block holds its target lines and line offsets too, about
// twice its source in all, and the run's memory stays under 8 MiB whatever the thread count.
// Blocks of 1 MiB were the fastest without workers, those of 48 KiB the slowest with them.
inline Parallelisme ParallelismeDesCoeurs(unsigned coeurs) {
  constexpr std::size_t kOctetsEnVol = 1 << 20;
  Parallelisme parallelisme{OuvriersPourCoeurs(coeurs)};
  parallelisme.octetsParBloc = kOctetsEnVol / BlocsEnVol(parallelisme);
  return parallelisme;
}

inline Parallelisme ParallelismeDeLaMachine() { return ParallelismeDesCoeurs(CoeursPermis()); }

}  // namespace morvalis
