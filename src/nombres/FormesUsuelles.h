// The usual shape of a number window, right-aligned as the writers leave it: checked and
// converted a word of eight columns at a time. Each reader is inlined where it is called, so that
// its window's width is a constant there and its loads are whole words. Any other shape (a sign,
// blanks after the digits, more decimals than 15 digits allow) is left to the general reading, which takes these
// forms too and gives the same value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nombres/HuitChiffres.h"
#include "nombres/NombreFixe.h"

namespace morvalis {

constexpr bool EstChiffreAscii(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// Blanks, then one digit or more up to the last column: the number; -1 for any other window.
// The windows are of at most 16 columns.
[[gnu::always_inline]] inline std::int64_t EntierUsuel(const char* colonnes, std::size_t largeur) {
  // Two columns, a code's: looked at one by one, cheaper than the word's arithmetic.
  if (largeur == 2) {
    if (!EstChiffreAscii(colonnes[1])) return -1;
    const std::int64_t unites = colonnes[1] - '0';
    if (colonnes[0] == ' ') return unites;
    return EstChiffreAscii(colonnes[0]) ? (colonnes[0] - '0') * 10 + unites : -1;
  }
  std::uint64_t valeur = 0;
  if (!BlancsPuisChiffres(colonnes, largeur, 1, valeur)) return -1;
  return static_cast<std::int64_t>(valeur);
}

// The shape the writers leave, looked at first: exactly Decimales digits after the point, which
// is in its column, and at most 16 columns before it.
template <int Decimales>
[[gnu::always_inline]] inline bool DecimalAuxDecimalesEcrites(const char* colonnes,
                                                              std::size_t largeur,
                                                              NombreFixe<Decimales>& nombre) {
  constexpr std::uint64_t kUnite = Decimales == 1 ? 10 : 1000;
  std::uint64_t unites = 0;
  if (largeur <= 8) {
    // One word: the point's byte dropped, the integer digits moved up against the decimals.
    const std::uint64_t mot = MotAligneADroite(colonnes, largeur);
    constexpr std::uint64_t kDecimales = ~std::uint64_t{0} << (8 * (8 - Decimales));
    constexpr std::uint64_t kAvantPoint = (std::uint64_t{1} << (8 * (7 - Decimales))) - 1;
    const std::uint64_t chiffres = ((mot & kAvantPoint) << 8) | (mot & kDecimales) | ' ';
    if (!BlancsPuisChiffres(chiffres, Decimales, unites)) return false;
  } else {
    // Wider than a word: the first eight columns and the last eight, each loaded whole, the
    // columns of the point and beyond, or before the decimals, turned into blanks.
    const std::size_t point = largeur - Decimales - 1;
    constexpr std::uint64_t kDecimales = ~std::uint64_t{0} << (8 * (8 - Decimales));
    const std::uint64_t decimales =
        (MotAligneADroite(colonnes + largeur - 8, 8) & kDecimales) | (kHuitBlancs & ~kDecimales);
    std::uint64_t entiers = 0;
    std::uint64_t valeurDecimales = 0;
    const bool entiersLus =
        point < 8 ? BlancsPuisChiffres((MotAligneADroite(colonnes, 8) << (8 * (8 - point))) |
                                           (kHuitBlancs >> (8 * point)),
                                       0, entiers)
                  : BlancsPuisChiffres(colonnes, point, 0, entiers);
    if (!entiersLus || !BlancsPuisChiffres(decimales, Decimales, valeurDecimales)) return false;
    unites = entiers * kUnite + valeurDecimales;
  }
  nombre = NombreFixe<Decimales>::DesUnites(static_cast<std::int64_t>(unites));
  return true;
}

// Any other shape that DecimalUsuel takes: no point, fewer decimals, or more. With more decimals
// the value is the double nearest the text, as the general reading gives it: up to 15 digits
// make an exact whole number, and their quotient by an exact power of ten is rounded once.
template <int Decimales>
bool DecimalAutreForme(const char* colonnes, std::size_t largeur, NombreFixe<Decimales>& nombre) {
  static constexpr double kPuissancesDeDix[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                                1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  std::size_t i = 0;
  while (i < largeur && colonnes[i] == ' ') ++i;
  std::int64_t unites = 0;
  int chiffres = 0;
  int decimales = -1;  // -1 until the point
  for (; i < largeur; ++i) {
    const char c = colonnes[i];
    if (EstChiffreAscii(c)) {
      unites = unites * 10 + (c - '0');
      ++chiffres;
      if (decimales >= 0) ++decimales;
    } else if (c == '.' && decimales < 0) {
      decimales = 0;
    } else {
      return false;
    }
  }
  if (chiffres == 0) return false;
  if (decimales > Decimales) {
    if (chiffres > 15) return false;
    nombre = static_cast<double>(unites) / kPuissancesDeDix[decimales];
    return true;
  }
  for (int d = decimales < 0 ? 0 : decimales; d < Decimales; ++d) unites *= 10;
  nombre = NombreFixe<Decimales>::DesUnites(unites);
  return true;
}

// Blanks, then digits with at most one point and at least one digit, up to the last column:
// true, with the value in units of 10^-Decimales, or, with more decimals and at most 15 digits,
// the double the text reads as.
template <int Decimales>
[[gnu::always_inline]] inline bool DecimalUsuel(const char* colonnes, std::size_t largeur,
                                                NombreFixe<Decimales>& nombre) {
  if (largeur > Decimales + 1 && colonnes[largeur - Decimales - 1] == '.')
    return DecimalAuxDecimalesEcrites(colonnes, largeur, nombre);
  return DecimalAutreForme(colonnes, largeur, nombre);
}

}  // namespace morvalis
