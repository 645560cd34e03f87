/*
 * Converts text between UTF-16 and UTF-8 one code point at a time, with bad input replaced by
 * U+FFFD and never refused. Each direction loops over its input with a position that the reading
 * step moves on, then appends the code point to the output.
 */
#include "io/Utf16.h"

#include "io/Windows1252.h"

namespace morvalis {

namespace {

constexpr char32_t kRemplacement = 0xFFFD;

bool EstSurrogatHaut(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstSurrogatBas(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One code point read from texte[pos]; pos moves past it.
char32_t LirePointUtf16(std::u16string_view texte, std::size_t& pos) {
  const char16_t tete = texte[pos++];
  // The second unit is consumed only if it completes the pair; otherwise it stays to be read on
  // its own.
  if (EstSurrogatHaut(tete) && pos < texte.size() && EstSurrogatBas(texte[pos])) {
    const char16_t bas = texte[pos++];
    // D83D DCCD gives 0x10000 + (0x3D << 10) + 0xCD = 0x1F4CD.
    return 0x10000 + ((char32_t{tete} - 0xD800) << 10) + (char32_t{bas} - 0xDC00);
  }
  return EstSurrogatHaut(tete) || EstSurrogatBas(tete) ? kRemplacement : tete;
}

void AjouterUtf16(std::u16string& sortie, char32_t point) {
  if (point < 0x10000) {
    sortie += static_cast<char16_t>(point);
    return;
  }
  point -= 0x10000;
  sortie += static_cast<char16_t>(0xD800 + (point >> 10));
  sortie += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
}

}  // namespace

std::string Utf16VersUtf8(std::u16string_view texte) {
  std::string sortie;
  sortie.reserve(texte.size());
  std::size_t pos = 0;
  while (pos < texte.size()) AjouterUtf8(sortie, LirePointUtf16(texte, pos));
  return sortie;
}

std::u16string Utf8VersUtf16(std::string_view texte) {
  std::u16string sortie;
  sortie.reserve(texte.size());
  std::size_t pos = 0;
  while (pos < texte.size()) {
    const auto point = windows1252::DecoderUtf8(texte, pos);
    // Without this step a bad byte would be tried again forever.
    if (!point) ++pos;
    AjouterUtf16(sortie, point.value_or(kRemplacement));
  }
  return sortie;
}

}  // namespace morvalis
