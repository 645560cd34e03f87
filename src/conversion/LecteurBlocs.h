// The source read into the ring's blocks by a thread of its own, ahead of the run, so that the
// run's reading never waits on its writing.
#pragma once

#include <cstddef>
#include <thread>

#include "conversion/AnneauBlocs.h"
#include "io/FluxLecture.h"

namespace morvalis {

class LecteurBlocs {
 public:
  // Reads on into the ring's free blocks, in their order, until the source ends, its reading
  // stops, or the ring is stopped. The source is the thread's until this object is gone; only
  // then may its reason for stopping be asked.
  LecteurBlocs(FluxLecture& source, std::size_t octetsParBloc, AnneauBlocs& anneau);
  // Stops the ring and waits for the read under way.
  ~LecteurBlocs();
  LecteurBlocs(const LecteurBlocs&) = delete;
  LecteurBlocs& operator=(const LecteurBlocs&) = delete;

 private:
  void Lire();

  FluxLecture& source_;
  const std::size_t octetsParBloc_;
  AnneauBlocs& anneau_;
  std::jthread fil_;  // last: it starts once the rest is ready
};

}  // namespace morvalis
