// From a Valeur to the four precision and reliability texts of a .ptp line.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/JournalLignes.h"

namespace morvalis {

inline constexpr std::size_t kLargeurPrecision = 5;

// Writes the PrecPlan (5 columns), FiabPlan (1), PrecAlt (5) and FiabAlt (1) texts from the table
// of the topic's group; columns it does not write keep what they held. False, with a counted
// write error in the log, when the topic has no table or the Valeur is not defined there.
bool EcrireChampsPrecFiab(JournalLignes& journal, char* PrecPlan, char* FiabPlan, char* PrecAlt,
                          char* FiabAlt, std::int32_t Theme, std::int16_t Valeur,
                          std::int16_t CodeEchelle);

}  // namespace morvalis
