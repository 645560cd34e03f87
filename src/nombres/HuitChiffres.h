// Eight characters at a time in one 64-bit word, the first character in the lowest byte: digits
// checked, read and written without a loop over the characters.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace morvalis {

static_assert(std::endian::native == std::endian::little,
              "the first character of a word is its lowest byte");

inline constexpr std::uint64_t kChaqueOctet = 0x0101010101010101u;

inline constexpr std::uint64_t kHuitBlancs = kChaqueOctet * ' ';

// The `n` characters from `texte` (n at most 8) in the last bytes of the word, blanks before:
// a window of n columns seen as the eight columns that end where it ends. Only its own bytes
// are read.
[[gnu::always_inline]] inline std::uint64_t MotAligneADroite(const char* texte, std::size_t n) {
  if (n == 0) return kHuitBlancs;
  std::uint64_t mot = 0;
  std::memcpy(&mot, texte, n);
  return n == 8 ? mot : (mot << (8 * (8 - n))) | (kHuitBlancs >> (8 * n));
}

// 0x80 in each byte equal to `c`, 0 in the others; exact: no borrow runs between the bytes.
constexpr std::uint64_t OctetsEgaux(std::uint64_t mot, unsigned char c) {
  const std::uint64_t t = mot ^ (kChaqueOctet * c);
  constexpr std::uint64_t kBas = kChaqueOctet * 0x7F;
  return ~(((t & kBas) + kBas) | t) & (kChaqueOctet * 0x80);
}

constexpr bool QueDesChiffres(std::uint64_t mot) {
  constexpr std::uint64_t kHaut = kChaqueOctet * 0xF0;
  constexpr std::uint64_t kZeros = kChaqueOctet * '0';
  // A byte 0x30 to 0x3F adds 6 without a carry out of itself; it stays below 0x40 from 0 to 9.
  return (mot & kHaut) == kZeros && ((mot + kChaqueOctet * 6) & kHaut) == kZeros;
}

// The number that eight digits make, the first one the most significant.
constexpr std::uint64_t ValeurDeHuitChiffres(std::uint64_t mot) {
  mot = ((mot & (kChaqueOctet * 0x0F)) * (10 * 0x100 + 1)) >> 8;
  mot = ((mot & 0x00FF00FF00FF00FFu) * (100 * 0x10000 + 1)) >> 16;
  return ((mot & 0x0000FFFF0000FFFFu) * (10000 * 0x100000000u + 1)) >> 32;
}

// Blanks, then digits, at least `chiffresMinimum` of them: true with the number they make.
constexpr bool BlancsPuisChiffres(std::uint64_t mot, int chiffresMinimum, std::uint64_t& valeur) {
  const std::uint64_t blancs = OctetsEgaux(mot, ' ');
  const std::uint64_t devant = (blancs >> 7) * 0xFF;  // whole bytes
  // The blanks come first, and leave the last chiffresMinimum bytes to digits.
  if ((devant & (devant + 1)) != 0) return false;
  if (chiffresMinimum > 0 && (devant >> (8 * (8 - chiffresMinimum))) != 0) return false;
  const std::uint64_t chiffres = mot | (blancs >> 3);  // a blank becomes a zero: 0x20 | 0x10
  if (!QueDesChiffres(chiffres)) return false;
  valeur = ValeurDeHuitChiffres(chiffres);
  return true;
}

// The same over `n` columns, n at most 16: blanks, then digits up to the last column.
[[gnu::always_inline]] inline bool BlancsPuisChiffres(const char* colonnes, std::size_t n,
                                                      int chiffresMinimum, std::uint64_t& valeur) {
  if (n <= 8) return BlancsPuisChiffres(MotAligneADroite(colonnes, n), chiffresMinimum, valeur);
  // The columns before the last eight, then those eight, which once a digit has come hold no
  // blank any more.
  const std::uint64_t tete = MotAligneADroite(colonnes, n - 8);
  std::uint64_t valeurTete = 0;
  if (!BlancsPuisChiffres(tete, 0, valeurTete)) return false;
  const int minimumQueue = tete == kHuitBlancs ? chiffresMinimum : 8;
  if (!BlancsPuisChiffres(MotAligneADroite(colonnes + n - 8, 8), minimumQueue, valeur))
    return false;
  valeur += valeurTete * 100000000;
  return true;
}

// The eight digits of a number below 10^8, zeros in front, as values 0 to 9 in their bytes.
constexpr std::uint64_t HuitChiffres(std::uint64_t nombre) {
  std::uint64_t mot = (nombre / 10000) | ((nombre % 10000) << 32);
  // Exact quotients by 100 below 10^4 and by 10 below 100, on every part of the word at once.
  std::uint64_t quotients = ((mot * 10486) >> 20) & 0x0000007F0000007Fu;
  mot = quotients | ((mot - quotients * 100) << 16);
  quotients = ((mot * 103) >> 10) & 0x000F000F000F000Fu;
  return quotients | ((mot - quotients * 10) << 8);
}

// The text of a number below 10^8 in eight columns, right-aligned: at least `chiffresMinimum`
// digits (zeros in front), blanks before; the number 0 with no minimum is all blanks.
constexpr std::uint64_t TexteAligneADroite(std::uint64_t nombre, int chiffresMinimum) {
  const std::uint64_t chiffres = HuitChiffres(nombre);
  // Every bit below the first digit that is not 0: the leading zeros (all of them for 0).
  std::uint64_t zeros = (chiffres & (0 - chiffres)) - 1;
  if (chiffresMinimum > 0)
    zeros &= chiffresMinimum >= 8 ? 0 : ~std::uint64_t{0} >> (8 * chiffresMinimum);
  return (chiffres | (kChaqueOctet * '0')) - (zeros & (kChaqueOctet * 0x10));
}

}  // namespace morvalis
