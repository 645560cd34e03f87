// Keeps a file being written on disk as it grows: once enough more has been written, a thread
// of its own asks the system to sync it, so that the final sync, which the run waits for, finds
// little left to do. The thread starts with the first sync it has to make: a small file never
// starts one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "io/SystemeFichiers.h"

namespace morvalis {

class SynchronisationAnticipee {
 public:
  static constexpr std::uint64_t kOctetsEntreSynchronisations = 8 << 20;

  SynchronisationAnticipee(SystemeFichiers& systeme, Poignee fichier)
      : systeme_(systeme), fichier_(fichier) {}
  ~SynchronisationAnticipee() { Terminer(); }
  SynchronisationAnticipee(const SynchronisationAnticipee&) = delete;
  SynchronisationAnticipee& operator=(const SynchronisationAnticipee&) = delete;

  // These bytes have just been written to the file.
  void Ecrits(std::uint64_t octets);
  // Waits for the sync under way, if any, and stops the thread; false when one of its syncs
  // failed, for the system may then report that failure to no later sync. The file must stay
  // open until this has answered.
  bool Terminer();

 private:
  void Synchroniser();

  SystemeFichiers& systeme_;
  const Poignee fichier_;
  std::mutex verrou_;
  std::condition_variable aFaire_;
  std::uint64_t ecrits_ = 0;
  std::uint64_t synchronises_ = 0;
  bool fin_ = false;
  bool echec_ = false;
  std::jthread fil_;
};

}  // namespace morvalis
