// The source read into blocks by a thread of its own, ahead of the run: each block read goes to
// the workshop's threads, then to the run, in the order of the source, so that the run's reading
// never waits on its writing. The run gives each block back once it has delivered it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "conversion/AtelierBlocs.h"
#include "conversion/BlocLignes.h"
#include "io/FluxLecture.h"

namespace morvalis {

class LecteurBlocs {
 public:
  // `premier` is already read and in the workshop; the thread reads on into the free blocks.
  // The source is the thread's until the reading has ended, which Suivant tells.
  LecteurBlocs(FluxLecture& source, std::size_t octetsParBloc, AtelierBlocs& atelier,
               BlocLignes& premier, std::vector<BlocLignes*> libres);
  // Stops the reading and waits for the read under way.
  ~LecteurBlocs();
  LecteurBlocs(const LecteurBlocs&) = delete;
  LecteurBlocs& operator=(const LecteurBlocs&) = delete;

  // The next block read, in the source's order; null once the reading has ended, at the end of
  // the source, on a failure or when asked, and every block read has been taken.
  BlocLignes* Suivant();
  // A block delivered, free to be read into again.
  void Rendre(BlocLignes& bloc);
  // No more blocks are read; those already read still come from Suivant.
  void Arreter();

 private:
  void Lire();

  FluxLecture& source_;
  const std::size_t octetsParBloc_;
  AtelierBlocs& atelier_;
  std::mutex verrou_;
  std::condition_variable changement_;
  std::vector<BlocLignes*> libres_;
  std::deque<BlocLignes*> lus_;
  bool arret_ = false;
  bool fin_ = false;
  std::jthread fil_;  // last: it starts once the rest is ready
};

}  // namespace morvalis
