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

// The number that eight digits make, the first one the most significant; only the low four bits
// of each byte count.
constexpr std::uint64_t ValeurDeHuitChiffres(std::uint64_t mot) {
  mot = ((mot & (kChaqueOctet * 0x0F)) * (10 * 0x100 + 1)) >> 8;
  mot = ((mot & 0x00FF00FF00FF00FFu) * (100 * 0x10000 + 1)) >> 16;
  return ((mot & 0x0000FFFF0000FFFFu) * (10000 * 0x100000000u + 1)) >> 32;
}

// Where a word holds only digits and blanks: 0xFF in each blank byte, 0 in each digit byte;
// false for any other byte. `t` receives the digits as 0 to 9, a blank as 0x10.
constexpr bool OctetsBlancs(std::uint64_t mot, std::uint64_t& t, std::uint64_t& blancs) {
  // A digit becomes 0 to 9 and a blank 0x10; only the bytes 0x20 to 0x3F stay below 0x20.
  t = mot ^ (kChaqueOctet * '0');
  if ((t & (kChaqueOctet * 0xE0)) != 0) return false;
  // Each byte being below 0x20, adding 0x76 sets its high bit, without a carry out of it,
  // exactly when it is not a digit; those bytes must be blanks.
  const std::uint64_t autres = (t + kChaqueOctet * 0x76) & (kChaqueOctet * 0x80);
  blancs = (autres >> 7) * 0xFF;
  return ((t ^ (kChaqueOctet * 0x10)) & blancs) == 0;
}

// Blanks, then digits, at least `chiffresMinimum` of them: true with the number they make.
constexpr bool BlancsPuisChiffres(std::uint64_t mot, int chiffresMinimum, std::uint64_t& valeur) {
  std::uint64_t t = 0;
  std::uint64_t blancs = 0;
  if (!OctetsBlancs(mot, t, blancs)) return false;
  if ((blancs & (blancs + 1)) != 0) return false;  // the blanks come first
  if (chiffresMinimum > 0 && (blancs >> (8 * (8 - chiffresMinimum))) != 0) return false;
  // A blank's 0x10 has no low bits: it counts as a zero.
  valeur = ValeurDeHuitChiffres(t);
  return true;
}

// Two windows of four columns side by side, each blanks then one digit or more: true with the
// number the eight columns make, the first window's times 10^4 plus the second's.
constexpr bool DeuxFoisBlancsPuisChiffres(std::uint64_t mot, std::uint64_t& valeur) {
  std::uint64_t t = 0;
  std::uint64_t blancs = 0;
  if (!OctetsBlancs(mot, t, blancs)) return false;
  const std::uint64_t premiers = blancs & 0xFFFFFFFFu;
  const std::uint64_t seconds = blancs >> 32;
  if ((premiers & (premiers + 1)) != 0 || (seconds & (seconds + 1)) != 0) return false;
  if ((blancs & 0xFF000000FF000000u) != 0) return false;  // a last digit in each
  valeur = ValeurDeHuitChiffres(t);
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
