// The start of another program, for the About box's system information tool.
#pragma once

#include <string>

namespace morvalis {

class LanceurProgramme {
 public:
  virtual ~LanceurProgramme() = default;
  // Starts the program at `chemin` (a system file name) in a normal window that takes the
  // focus, without a shell and without waiting for it; false when it cannot be started.
  virtual bool Demarrer(const std::string& chemin) = 0;
};

}  // namespace morvalis
