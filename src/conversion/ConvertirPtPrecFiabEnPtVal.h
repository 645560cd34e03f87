// .ptp into .ptv: each point's Valeur is found from its planimetric precision and reliability.
#pragma once

#include "state/DeclarationsGlobales.h"

namespace morvalis {

void ConvertirPtPrecFiabEnPtVal(EtatGlobal& etat);

}  // namespace morvalis
