// Console output of batch mode.
#pragma once

#include <string_view>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Writes the Windows-1252 text to standard output as it stands; the caller adds the line end.
void EcrireConsole(EtatGlobal& etat, std::string_view texte);

}  // namespace morvalis
