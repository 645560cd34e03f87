// The start of another program, as the About box starts the system information tool.
#pragma once

#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class LanceurWin32 final : public LanceurProgramme {
 public:
  bool Demarrer(const std::string& chemin) override;
};

}  // namespace morvalis::win32
