// Strict, locale-free reading of the number windows of a line.
#pragma once

#include <cstdint>
#include <string_view>

namespace morvalis {

// Spaces, an optional sign, digits, spaces; the value must fit 16 bits signed. A fraction is refused.
bool LireEntier16(std::string_view fenetre, std::int16_t& valeur);

// Spaces, an optional sign, digits with at most one point and at least one digit, spaces.
// No exponent, grouping, comma, infinity or hexadecimal form.
bool LireDecimal(std::string_view fenetre, double& valeur);

// True when the window reads as a decimal number (the point-number rule).
bool EstNombre(std::string_view fenetre);

}  // namespace morvalis
