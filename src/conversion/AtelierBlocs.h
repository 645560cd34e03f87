// Threads that convert the ring's blocks as they are read, each block by one thread.
#pragma once

#include <functional>
#include <thread>
#include <vector>

#include "conversion/AnneauBlocs.h"

namespace morvalis {

class AtelierBlocs {
 public:
  AtelierBlocs(unsigned ouvriers, AnneauBlocs& anneau, std::function<void(BlocLignes&)> convertir);
  // Stops the ring and waits for the blocks being converted.
  ~AtelierBlocs();
  AtelierBlocs(const AtelierBlocs&) = delete;
  AtelierBlocs& operator=(const AtelierBlocs&) = delete;

 private:
  void Travailler();

  AnneauBlocs& anneau_;
  std::function<void(BlocLignes&)> convertir_;
  std::vector<std::jthread> ouvriers_;  // last: they start once the rest is ready
};

}  // namespace morvalis
