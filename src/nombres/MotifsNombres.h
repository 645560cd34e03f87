// The number patterns of the written fields: "#", "0", "000", "0000", "#.0" and "#.000", each
// written right-aligned in its columns, blanks in front.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nombres/NombreFixe.h"

namespace morvalis {

// Each writer fills the `largeur` columns from `colonnes` and answers true, or answers false when
// the text needs more columns: a value is never cut. The columns then hold no meaningful text,
// and the line that holds them is refused anyway.

// A whole number with at least `chiffresMinimum` digits, zeros in front: 0 is "#" (the number 0
// gives nothing), 1 is "0", 3 is "000", 4 is "0000".
bool EcrireEntier(char* colonnes, std::size_t largeur, std::int64_t valeur, int chiffresMinimum);

// "#.0" or "#.000": the integer part without leading zeros and empty when it is 0, a point, the
// decimals; a minus sign for a value below zero that does not round to zero. Halves round away
// from zero, decided on the shortest decimal text that reads back as the same double.
template <int Decimales>
bool EcrireDecimal(char* colonnes, std::size_t largeur, NombreFixe<Decimales> valeur);

// The text of "#.0" or "#.000" for any double, unaligned: its length, at most kTailleDecimal.
inline constexpr std::size_t kTailleDecimal = 400;
std::size_t FormaterDecimal(char* texte, double valeur, int decimales);

}  // namespace morvalis
