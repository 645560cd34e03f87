// A conversion as the windows ask for it: from the source's kind to the target's, with the
// options of its dialog, run on the names the state holds.
#pragma once

#include <cstdint>

#include "conversion/ProcedureConversion.h"
#include "points/GenreFormat.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

struct ConversionDemandee {
  GenreFormat source = GenreFormat::Ptp;
  GenreFormat cible = GenreFormat::Ptv;
  // Only the conversions that take them read them.
  std::int16_t CodeEchelle = 0;
  std::int32_t ThemeSituation = 0;

  // The run leaves out the topics that TQ27 does not carry.
  bool FiltreTq27() const { return cible == GenreFormat::Ptm; }
};

// Runs the conversion module of that pair; a pair the program does not convert is a stopped
// run that touched nothing.
ResultatConversion ExecuterConversionDemandee(EtatGlobal& etat, const ConversionDemandee& demande);

}  // namespace morvalis
