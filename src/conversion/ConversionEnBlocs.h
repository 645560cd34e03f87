// The line loop of a run: blocks of lines converted by threads while the run reads the next
// ones, and delivered in their order, so that targets and logs are those of one line after the
// other.
#pragma once

#include "conversion/ProcedureConversion.h"

namespace morvalis {

// Converts every line of the open source into the open target, reporting into the log, until
// the source ends, the run stops, or the user asks to stop.
void ConvertirLignes(EtatGlobal& etat, const Conversion& conversion,
                     const OptionsConversion& options);

}  // namespace morvalis
