// The fatal stop, as the program shows it once the run has closed its files.
#pragma once

#include "state/ArretConversion.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Shows why the run stopped (a box titled "Erreur fatale" in window mode, "ERREUR FATALE: " and
// the message on standard output in batch mode) and answers the exit status the program is to
// end with.
int ArreterSurErreurFatale(EtatGlobal& etat, const ArretConversion& arret);

}  // namespace morvalis
