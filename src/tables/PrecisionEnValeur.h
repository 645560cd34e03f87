// From a planimetric precision and reliability to the Valeur text of a .ptv line.
#pragma once

#include <cstdint>
#include <string>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Sets the 2-character Valeur text found for the precision in the table of the topic's group,
// or its fall-back ("11" or "99") when none matches. True only when a Valeur was found and its
// reliability agrees; every other case logs its messages and answers false.
bool EcrireChampValeur(EtatGlobal& etat, std::string& Valeur, std::int32_t Theme, double PrecPlan,
                       std::int32_t FiabPlan);

}  // namespace morvalis
