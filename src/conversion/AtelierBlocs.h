// Threads that convert the blocks they are given, in any order, each block by one thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "conversion/BlocLignes.h"

namespace morvalis {

class AtelierBlocs {
 public:
  AtelierBlocs(unsigned ouvriers, std::function<void(BlocLignes&)> convertir);
  // Waits for the blocks being converted; the ones not yet started are dropped.
  ~AtelierBlocs();
  AtelierBlocs(const AtelierBlocs&) = delete;
  AtelierBlocs& operator=(const AtelierBlocs&) = delete;

  // The block must stay untouched, and alive, until Attendre has answered for it.
  void Confier(BlocLignes& bloc);
  // Until the block is converted, by a thread or, when none has started it, by the caller.
  void Attendre(BlocLignes& bloc);

 private:
  void Travailler();

  std::function<void(BlocLignes&)> convertir_;
  std::mutex verrou_;
  std::condition_variable aFaire_;
  std::condition_variable fait_;
  std::deque<BlocLignes*> enAttente_;
  std::vector<const BlocLignes*> enCours_;
  bool fermeture_ = false;
  std::vector<std::jthread> ouvriers_;
};

}  // namespace morvalis
