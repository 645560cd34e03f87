// The options a conversion hands on to its reader and writer.
#pragma once

#include <cstdint>

namespace morvalis {

struct OptionsConversion {
  std::int16_t CodeEchelle = 0;
  std::int32_t ThemeSituation = 0;
};

}  // namespace morvalis
