/*
 * Counts written bytes on the writer's side and syncs the file on a thread of its own. The two
 * share the counters and flags under verrou_, and aFaire_ wakes the thread for more work or the
 * end.
 */
#include "io/SynchronisationAnticipee.h"

namespace morvalis {

void SynchronisationAnticipee::Ecrits(std::uint64_t octets) {
  {
    const std::lock_guard garde(verrou_);
    ecrits_ += octets;
    if (ecrits_ - synchronises_ < kOctetsEntreSynchronisations) return;
  }
  // fil_ is used outside the lock, so Ecrits and Terminer must be called from one thread.
  if (fil_.joinable())
    aFaire_.notify_one();
  else
    fil_ = std::jthread([this] { Synchroniser(); });
}

bool SynchronisationAnticipee::Terminer() {
  {
    const std::lock_guard garde(verrou_);
    fin_ = true;
  }
  aFaire_.notify_one();
  if (fil_.joinable()) fil_.join();
  return !echec_;
}

// Syncs while the writer goes on; bytes written meanwhile wait for the next sync.
void SynchronisationAnticipee::Synchroniser() {
  std::unique_lock garde(verrou_);
  for (;;) {
    aFaire_.wait(garde,
                 [&] { return fin_ || ecrits_ - synchronises_ >= kOctetsEntreSynchronisations; });
    if (fin_) return;
    // Taken before unlocking: if 9 MiB are being synced while the writer reaches 12, 3 still count
    // as unsynced.
    const std::uint64_t jusqua = ecrits_;
    garde.unlock();
    const bool synchronise = systeme_.Synchroniser(fichier_);
    garde.lock();
    synchronises_ = jusqua;
    echec_ = echec_ || !synchronise;
  }
}

}  // namespace morvalis
