// From a Valeur to the four precision and reliability texts of a .ptp line.
#pragma once

#include <cstdint>
#include <string>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Sets the PrecPlan (5), FiabPlan (1), PrecAlt (5) and FiabAlt (1) texts from the table of the
// topic's group; a text it does not set keeps what the caller passed. False, with a counted
// write error in the log, when the topic has no table or the Valeur is not defined there.
bool EcrireChampsPrecFiab(EtatGlobal& etat, std::string& PrecPlan, std::string& FiabPlan,
                          std::string& PrecAlt, std::string& FiabAlt, std::int32_t Theme,
                          std::int16_t Valeur, std::int16_t CodeEchelle);

}  // namespace morvalis
