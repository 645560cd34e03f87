// Windows-1252, the single-byte code page of every file and of all internal text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvalis {

namespace windows1252 {

// The Unicode code point of each byte 0x80 to 0x9F; 0 where the code page holds nothing.
inline constexpr char32_t kPlage80a9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The byte of a code point, or nothing when the code page cannot hold it.
constexpr std::optional<unsigned char> OctetDe(char32_t point) {
  if (point < 0x80 || (point >= 0xA0 && point <= 0xFF)) return static_cast<unsigned char>(point);
  for (unsigned i = 0; i < 32; ++i)
    if (kPlage80a9F[i] == point && point != 0) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

// One UTF-8 sequence decoded from text[pos]; pos moves past it. Nothing for an invalid one.
constexpr std::optional<char32_t> DecoderUtf8(std::string_view texte, std::size_t& pos) {
  const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
  const unsigned char tete = octet(pos);
  if (tete < 0x80) { ++pos; return tete; }
  std::size_t suite;
  char32_t point;
  char32_t minimum;
  if ((tete & 0xE0) == 0xC0) { suite = 1; point = tete & 0x1F; minimum = 0x80; }
  else if ((tete & 0xF0) == 0xE0) { suite = 2; point = tete & 0x0F; minimum = 0x800; }
  else if ((tete & 0xF8) == 0xF0) { suite = 3; point = tete & 0x07; minimum = 0x10000; }
  else return std::nullopt;
  if (pos + suite >= texte.size()) return std::nullopt;
  for (std::size_t i = 1; i <= suite; ++i) {
    if ((octet(pos + i) & 0xC0) != 0x80) return std::nullopt;
    point = (point << 6) | (octet(pos + i) & 0x3F);
  }
  if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return std::nullopt;
  pos += suite + 1;
  return point;
}

// Whether the whole text is well-formed UTF-8.
constexpr bool EstUtf8Valide(std::string_view texte) {
  std::size_t pos = 0;
  while (pos < texte.size())
    if (!DecoderUtf8(texte, pos)) return false;
  return true;
}

}  // namespace windows1252

// A text of the program written in UTF-8 in the source and held as Windows-1252 bytes,
// converted while compiling: a character the code page lacks is a compile error.
template <std::size_t N>
struct TexteAnsi {
  char octets[N]{};
  std::size_t taille = 0;

  consteval TexteAnsi(const char (&utf8)[N]) {
    const std::string_view source(utf8, N - 1);
    std::size_t pos = 0;
    while (pos < source.size()) {
      const auto point = windows1252::DecoderUtf8(source, pos);
      if (!point) throw "texte UTF-8 invalide";
      const auto octet = windows1252::OctetDe(*point);
      if (!octet) throw "caractère absent de Windows-1252";
      octets[taille++] = static_cast<char>(*octet);
    }
  }

  constexpr std::string_view Vue() const { return {octets, taille}; }
  constexpr operator std::string_view() const { return Vue(); }
  std::string Texte() const { return std::string(Vue()); }
};

// Windows-1252 text as UTF-8, for a UTF-8 console.
std::string Windows1252VersUtf8(std::string_view ansi);

// Appends the UTF-8 sequence of one code point (U+0000 to U+10FFFF).
void AjouterUtf8(std::string& sortie, char32_t point);

// A name or text from the system: valid UTF-8 as a whole is converted ("?" for a character the
// code page cannot hold); anything else is taken byte for byte as Windows-1252.
std::string TexteSystemeVersWindows1252(std::string_view texte);

// Upper case of one Windows-1252 byte; bytes without a capital in the code page are unchanged.
constexpr char MajusculeWindows1252(char octet) {
  const auto u = static_cast<unsigned char>(octet);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 0x20);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 0x20);
  switch (u) {
    case 0xFF: return static_cast<char>(0x9F);  // ÿ → Ÿ
    case 0x9A: return static_cast<char>(0x8A);  // š → Š
    case 0x9C: return static_cast<char>(0x8C);  // œ → Œ
    case 0x9E: return static_cast<char>(0x8E);  // ž → Ž
    default: return octet;
  }
}
std::string MajusculesWindows1252(std::string_view texte);

}  // namespace morvalis
