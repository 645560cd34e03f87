// .ptp into .ptv: each point's Valeur is found from its planimetric precision and reliability.
#pragma once

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

ResultatConversion ConvertirPtPrecFiabEnPtVal(EtatGlobal& etat);

}  // namespace morvalis
