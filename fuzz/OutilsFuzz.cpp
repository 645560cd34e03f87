/*
 * Turns a broken rule into a ViolationFuzz, cuts raw bytes into lines and decodes one byte into
 * options. The lines are views into the caller's bytes, which must outlive them.
 */
#include "OutilsFuzz.h"

#include <string>

#include "CiblesFuzz.h"

namespace morvalis::fuzz {

void Exiger(bool condition, std::string_view regle, std::string_view ligne) {
  if (condition) return;
  std::string message(regle);
  message.append(": '").append(ligne).append("'");
  throw ViolationFuzz(message);
}

// Written apart from the source stream on purpose: the conversion target compares the two.
std::vector<std::string_view> LignesDe(std::string_view octets) {
  std::vector<std::string_view> lignes;
  std::size_t debut = 0;
  while (debut < octets.size()) {
    const std::size_t fin = octets.find_first_of("\r\n", debut);
    if (fin == std::string_view::npos) {
      lignes.push_back(octets.substr(debut));
      break;
    }
    lignes.push_back(octets.substr(debut, fin - debut));
    debut = fin + 1;
    // The LF of a CR LF is skipped so that it does not add an empty line: "a\r\n\nb" gives "a", ""
    // and "b".
    if (octets[fin] == '\r' && debut < octets.size() && octets[debut] == '\n') ++debut;
  }
  return lignes;
}

OptionsFuzz OptionsDe(unsigned char octet) {
  constexpr std::int32_t kThemes[] = {0, 2, 3, 0};
  // Byte 0x2B gives versPtp true, scale 5 and topic 3.
  const int echelle = (octet >> 1) & 7;
  return {(octet & 1) != 0, static_cast<std::int16_t>(echelle == 7 ? 0 : echelle),
          kThemes[(octet >> 4) & 3]};
}

bool EstBlanc(std::string_view texte) {
  // An empty text counts as blank; a tab does not.
  return texte.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace morvalis::fuzz
