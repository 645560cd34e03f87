// Conversions between Windows-1252 and the text of the system.
#include "io/Windows1252.h"

namespace morvalis {

namespace {

// Outside 0x80 to 0x9F a byte is its own code point. Inside, the table decides: 0x80 gives 0x20AC,
// and an unassigned byte such as 0x81 gives 0.
char32_t PointDe(unsigned char octet) {
  if (octet >= 0x80 && octet <= 0x9F) return windows1252::kPlage80a9F[octet - 0x80];
  return octet;
}

}  // namespace

// The lead byte carries the length and top bits, each later byte six more. 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC.
void AjouterUtf8(std::string& sortie, char32_t point) {
  if (point < 0x80) {
    sortie += static_cast<char>(point);
  } else if (point < 0x800) {
    sortie += static_cast<char>(0xC0 | (point >> 6));
    sortie += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    sortie += static_cast<char>(0xE0 | (point >> 12));
    sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    sortie += static_cast<char>(0xF0 | (point >> 18));
    sortie += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    sortie += static_cast<char>(0x80 | (point & 0x3F));
  }
}

std::string Windows1252VersUtf8(std::string_view ansi) {
  std::string sortie;
  sortie.reserve(ansi.size());
  for (const char c : ansi) {
    const char32_t point = PointDe(static_cast<unsigned char>(c));
    // The five unassigned bytes have no character: show them as the replacement character.
    AjouterUtf8(sortie, point == 0 && c != '\0' ? char32_t{0xFFFD} : point);
  }
  return sortie;
}

std::string TexteSystemeVersWindows1252(std::string_view texte) {
  // Checking the whole text first guarantees that each decoding below yields a value and moves pos
  // forward.
  if (!windows1252::EstUtf8Valide(texte)) return std::string(texte);
  std::string sortie;
  sortie.reserve(texte.size());
  std::size_t pos = 0;
  while (pos < texte.size()) {
    const auto octet = windows1252::OctetDe(*windows1252::DecoderUtf8(texte, pos));
    // One "?" stands for a whole character, not for each of its bytes: E4 B8 AD gives a single
    // one.
    sortie += octet ? static_cast<char>(*octet) : '?';
  }
  return sortie;
}

// Works byte by byte and keeps the length, so the text must already be Windows-1252: in UTF-8, the
// second byte of C5 9A would become 8A.
std::string MajusculesWindows1252(std::string_view texte) {
  std::string sortie(texte);
  for (char& c : sortie) c = MajusculeWindows1252(c);
  return sortie;
}

}  // namespace morvalis
