// The number patterns of the written fields: "#", "0", "000", "0000", "#.0" and "#.000", each
// written right-aligned in its columns, blanks in front.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "nombres/HuitChiffres.h"
#include "nombres/NombreFixe.h"

namespace morvalis {

// Each writer fills the `largeur` columns from `colonnes` and answers true, or answers false when
// the text needs more columns: a value is never cut. The columns then hold no meaningful text,
// and the line that holds them is refused anyway.

// A whole number with at least `chiffresMinimum` digits, zeros in front: 0 is "#" (the number 0
// gives nothing), 1 is "0", 3 is "000", 4 is "0000".
inline bool EcrireEntier(char* colonnes, std::size_t largeur, std::int64_t valeur,
                         int chiffresMinimum);

// "#.0" or "#.000": the integer part without leading zeros and empty when it is 0, a point, the
// decimals; a minus sign for a value below zero that does not round to zero. Halves round away
// from zero, decided on the shortest decimal text that reads back as the same double.
template <int Decimales>
bool EcrireDecimal(char* colonnes, std::size_t largeur, NombreFixe<Decimales> valeur);

// The text of "#.0" or "#.000" for any double, unaligned: its length, at most kTailleDecimal.
inline constexpr std::size_t kTailleDecimal = 400;
std::size_t FormaterDecimal(char* texte, double valeur, int decimales);

// The ways for every value, which the writers above take for what their own way leaves: a sign,
// more than eight integer digits, a double that is no whole number of units.
bool EcrireEntierGeneral(char* colonnes, std::size_t largeur, std::int64_t valeur,
                         int chiffresMinimum);
template <int Decimales>
bool EcrireDecimalGeneral(char* colonnes, std::size_t largeur, NombreFixe<Decimales> valeur);

// Defined here and inlined where they are called, so that at each field writer, whose width is
// a constant, the columns are copied in whole words.

inline constexpr std::uint64_t kPuissancesDeDix[] = {1,      10,      100,      1000,     10000,
                                                     100000, 1000000, 10000000, 100000000};

// The first `n` bytes of the word (n at most 8) into the columns, in stores of 8, 4, 2 and 1
// bytes: a copy of any other length keeps the word in memory, and its frame then needs a guard.
[[gnu::always_inline]] inline void EcrireOctets(char* colonnes, std::uint64_t mot, std::size_t n) {
  if (n == 8) {
    std::memcpy(colonnes, &mot, 8);
    return;
  }
  if (n >= 4) {
    const auto quatre = static_cast<std::uint32_t>(mot);
    std::memcpy(colonnes, &quatre, 4);
    colonnes += 4;
    mot >>= 32;
    n -= 4;
  }
  if (n >= 2) {
    const auto deux = static_cast<std::uint16_t>(mot);
    std::memcpy(colonnes, &deux, 2);
    colonnes += 2;
    mot >>= 16;
    n -= 2;
  }
  if (n == 1) *colonnes = static_cast<char>(mot);
}

// The text of a number below 10^4 in four columns, as TexteAligneADroite gives it in eight: a
// 32-bit word and one split fewer, for the fields of four columns or less.
constexpr std::uint32_t TexteSurQuatreColonnes(std::uint32_t nombre, int chiffresMinimum) {
  // Exact quotients by 100 below 10^4 and by 10 below 100, on both halves of the word at once.
  const std::uint32_t centaines = (nombre * 5243) >> 19;
  const std::uint32_t mot = centaines | ((nombre - centaines * 100) << 16);
  const std::uint32_t dizaines = ((mot * 103) >> 10) & 0x000F000Fu;
  const std::uint32_t chiffres = dizaines | ((mot - dizaines * 10) << 8);
  // Every bit below the first digit that is not 0: the leading zeros (all of them for 0).
  std::uint32_t zeros = (chiffres & (0 - chiffres)) - 1;
  if (chiffresMinimum > 0)
    zeros &= chiffresMinimum >= 4 ? 0 : ~std::uint32_t{0} >> (8 * chiffresMinimum);
  return (chiffres | 0x30303030u) - (zeros & 0x10101010u);
}

// The text of `nombre` right-aligned in `places` columns (at most 8, the number fitting them),
// in the first bytes of a word.
[[gnu::always_inline]] inline std::uint64_t ColonnesAligneesADroite(std::uint64_t nombre,
                                                                    std::size_t places,
                                                                    int chiffresMinimum) {
  if (places <= 4)
    return std::uint64_t{TexteSurQuatreColonnes(static_cast<std::uint32_t>(nombre),
                                                chiffresMinimum)} >>
           (8 * (4 - places));
  return TexteAligneADroite(nombre, chiffresMinimum) >> (8 * (8 - places));
}

[[gnu::always_inline]] inline bool EcrireEntier(char* colonnes, std::size_t largeur,
                                                std::int64_t valeur, int chiffresMinimum) {
  if (largeur == 0 || largeur > 8 || valeur < 0 ||
      static_cast<std::uint64_t>(valeur) >= kPuissancesDeDix[largeur] ||
      chiffresMinimum > static_cast<int>(largeur))
    return EcrireEntierGeneral(colonnes, largeur, valeur, chiffresMinimum);
  EcrireOctets(colonnes,
               ColonnesAligneesADroite(static_cast<std::uint64_t>(valeur), largeur,
                                       chiffresMinimum),
               largeur);
  return true;
}

// ".0" to ".9", or ".000" to ".999" in the first bytes of a word: the point and the decimals of
// each remainder of units.
template <int Decimales>
inline constexpr auto kPointEtDecimales = [] {
  std::array<std::uint32_t, kPuissancesDeDix[Decimales]> textes{};
  for (std::size_t reste = 0; reste < textes.size(); ++reste) {
    std::uint32_t texte = '.';
    std::size_t chiffres = reste;
    for (int i = Decimales; i > 0; --i, chiffres /= 10)
      texte |= static_cast<std::uint32_t>('0' + chiffres % 10) << (8 * i);
    textes[reste] = texte;
  }
  return textes;
}();

// "#.0" in five columns, the precisions' field, for every number of tenths below
// kDixiemesEnTable: a precision is then one load and two stores instead of its digits, its
// division and its decimal. The digits are the four columns of the tenths, a point put before the
// last; a value below one tenth per metre keeps its last digit, as "#" leaves the integer part
// empty.
inline constexpr std::size_t kLargeurPrecisionEnTable = 5;
inline constexpr std::size_t kDixiemesEnTable = 4096;
inline constexpr auto kPrecisionsEnTable = [] {
  std::array<std::uint64_t, kDixiemesEnTable> textes{};
  for (std::uint32_t dixiemes = 0; dixiemes < textes.size(); ++dixiemes) {
    const std::uint32_t chiffres = TexteSurQuatreColonnes(dixiemes, 1);
    textes[dixiemes] = (chiffres & 0x00FFFFFFu) | (std::uint64_t{'.'} << 24) |
                       (std::uint64_t{chiffres >> 24} << 32);
  }
  return textes;
}();

// The integer columns are the last ones of a right-aligned word; the point and the decimals
// follow them, in the same word when the field fits in eight columns, else in a second store.
// No text is built aside: the columns are written directly.
template <int Decimales>
[[gnu::always_inline]] inline bool EcrireDecimal(char* colonnes, std::size_t largeur,
                                                 NombreFixe<Decimales> valeur) {
  constexpr std::uint64_t kUnite = kPuissancesDeDix[Decimales];
  if (!valeur.EstExacte() || valeur.Unites() < 0 || largeur < Decimales + 1 ||
      largeur > Decimales + 9)
    return EcrireDecimalGeneral(colonnes, largeur, valeur);
  const auto unites = static_cast<std::uint64_t>(valeur.Unites());
  if constexpr (Decimales == 1) {
    if (largeur == kLargeurPrecisionEnTable && unites < kDixiemesEnTable) {
      EcrireOctets(colonnes, kPrecisionsEnTable[unites], kLargeurPrecisionEnTable);
      return true;
    }
  }
  const std::size_t placesEntieres = largeur - Decimales - 1;
  const std::uint64_t entiers = unites / kUnite;
  if (entiers >= kPuissancesDeDix[placesEntieres])
    return EcrireDecimalGeneral(colonnes, largeur, valeur);
  const std::uint64_t colonnesEntieres = ColonnesAligneesADroite(entiers, placesEntieres, 0);
  const std::uint64_t decimales = kPointEtDecimales<Decimales>[unites - entiers * kUnite];
  if (largeur <= 8) {
    EcrireOctets(colonnes, colonnesEntieres | (decimales << (8 * placesEntieres)), largeur);
  } else {
    EcrireOctets(colonnes, colonnesEntieres, 8);
    EcrireOctets(colonnes + placesEntieres, decimales, Decimales + 1);
  }
  return true;
}

}  // namespace morvalis
