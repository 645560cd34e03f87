// .pts into .ptv: DC points, their topic derived and their Valeur kept as read.
#pragma once

#include <cstdint>

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// ThemeSituation 2 (CS) or 3 (OD) is the topic given to situation points (nature "6").
// Reached from the window's DC conversion and from the command line's --dc form.
ResultatConversion ConvertirPtDCEnPtVal(EtatGlobal& etat, const std::int32_t& ThemeSituation);

}  // namespace morvalis
