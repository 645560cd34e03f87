// The number patterns of the written fields: "#", "0", "000", "0000", "#.0" and "#.000".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvalis {

// Appends a whole number with at least `chiffresMinimum` digits, zeros in front:
// 0 is "#" (the number 0 gives nothing), 1 is "0", 3 is "000", 4 is "0000".
void AjouterEntier(std::string& sortie, std::int64_t valeur, int chiffresMinimum);

// Appends a number with exactly `decimales` decimals ("#.0" with 1, "#.000" with 3), the integer
// part without leading zeros and empty when it is 0. Halves round away from zero, decided on the
// shortest decimal text that reads back as the same double; a value that rounds to zero has no
// minus sign.
void AjouterDecimal(std::string& sortie, double valeur, int decimales);

// Puts spaces in front of `texte` up to `largeur` characters; false, leaving it unchanged, when
// it is already longer.
bool AlignerADroite(std::string& texte, std::size_t largeur);

}  // namespace morvalis
