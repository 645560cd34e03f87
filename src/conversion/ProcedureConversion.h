// The one procedure behind every conversion: open, log header, line loop, statistics, close.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "points/EnregPoint.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// The options a conversion hands on to its reader and writer.
struct OptionsConversion {
  std::int16_t CodeEchelle = 0;
  std::int32_t ThemeSituation = 0;
};

// What tells one conversion from another.
struct Conversion {
  std::string_view titre;
  // Fills the point from the source line; false when the line is refused.
  bool (*lire)(EtatGlobal&, std::string_view ligne, const OptionsConversion&, EnregPoint&);
  // Builds the target line; false when the line is not to be written.
  bool (*ecrire)(EtatGlobal&, std::string_view ligne, const OptionsConversion&, const EnregPoint&,
                 std::string& cible);
};

// Converts NomFichierSource into NomFichierCible, logging into NomFichierLog. A source that
// cannot be opened or read, a target or log that cannot be created or written, are fatal stops.
void ExecuterConversion(EtatGlobal& etat, const Conversion& conversion,
                        const OptionsConversion& options);

}  // namespace morvalis
