// What the fuzz targets share: the rule check, the split of bytes into lines, the options taken
// from a byte.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace morvalis::fuzz {

// Throws ViolationFuzz naming the rule and quoting the line when the condition is false.
void Exiger(bool condition, std::string_view regle, std::string_view ligne);

// The lines as a source file gives them: CR LF, a lone LF and a lone CR each end a line, a last
// line without a line end is a line, and nothing follows a final line end.
std::vector<std::string_view> LignesDe(std::string_view octets);

struct OptionsFuzz {
  bool versPtp;  // .ptv to .ptp rather than .ptp to .ptv
  std::int16_t CodeEchelle;  // 0 (none) to 6
  std::int32_t ThemeSituation;  // 0 (none), 2 (CS) or 3 (OD)
};

// Bit 0 the direction, bits 1 to 3 the scale (7 counting as none), bits 4 and 5 the topic.
OptionsFuzz OptionsDe(unsigned char octet);

bool EstBlanc(std::string_view texte);

}  // namespace morvalis::fuzz
