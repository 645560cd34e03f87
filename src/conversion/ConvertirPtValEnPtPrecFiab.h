// .ptv into .ptp: each point's precisions and reliabilities come from its Valeur and the scale.
#pragma once

#include <cstdint>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// CodeEchelle 1 to 6 (0 when none was given); ThemeSituation 2 (CS) or 3 (OD), 0 when none.
ResultatConversion ConvertirPtValEnPtPrecFiab(EtatGlobal& etat, std::int16_t CodeEchelle,
                                              const std::int32_t& ThemeSituation);

}  // namespace morvalis
