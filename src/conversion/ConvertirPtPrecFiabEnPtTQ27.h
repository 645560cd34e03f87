// .ptp into .ptm: the points of the topics that TQ27 carries, with their precisions as read.
#pragma once

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Points of a topic other than 1, 2, 3, 4, 6, 7 and 9 are counted as ignored, without a message.
ResultatConversion ConvertirPtPrecFiabEnPtTQ27(EtatGlobal& etat);

}  // namespace morvalis
