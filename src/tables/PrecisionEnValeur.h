// From a planimetric precision and reliability to the Valeur text of a .ptv line.
#pragma once

#include <cstdint>

#include "nombres/NombreFixe.h"
#include "state/JournalLignes.h"

namespace morvalis {

// Writes in its 2 columns the Valeur found for the precision in the table of the topic's group,
// or its fall-back ("11" or "99") when none matches. True only when a Valeur was found and its
// reliability agrees; every other case logs its messages and answers false. A topic without a
// table (GroupeVersValeur gives Aucun) leaves the columns as they were.
bool EcrireChampValeur(JournalLignes& journal, char* Valeur, std::int32_t Theme, Precision PrecPlan,
                       std::int32_t FiabPlan);

}  // namespace morvalis
