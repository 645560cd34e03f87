// The one procedure behind every conversion: open, log header, line loop, statistics, close.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/UtilitairesLog.h"
#include "points/EnregPoint.h"
#include "points/LigneCible.h"
#include "state/ArretConversion.h"
#include "state/DeclarationsGlobales.h"
#include "state/JournalLignes.h"

namespace morvalis {

// The options a conversion hands on to its reader and writer.
struct OptionsConversion {
  std::int16_t CodeEchelle = 0;
  std::int32_t ThemeSituation = 0;
};

// What tells one conversion from another.
struct Conversion {
  std::string_view titre;
  // Fills the point from a line of the usual shape, with nothing to report; false for any other
  // line, which only `lireChampParChamp` takes. Every field the writer uses comes from the line
  // itself, so a line it takes converts alike whatever the lines before it held.
  bool (*lireUsuelle)(std::string_view ligne, const OptionsConversion&, EnregPoint&);
  // Fills the point from a line the usual reader refused, field by field, with its messages;
  // false when the line is refused.
  bool (*lireChampParChamp)(JournalLignes&, std::string_view ligne, const OptionsConversion&,
                            EnregPoint&);
  // Builds the target line in `cible`; false when the line is not to be written.
  bool (*ecrire)(JournalLignes&, std::string_view ligne, const OptionsConversion&,
                 const EnregPoint&, LigneCible& cible);
};

// How a run ended: with its statistics, or stopped, and why.
struct ResultatConversion {
  std::optional<ArretConversion> arret;
  BilanConversion bilan;  // empty texts for a stopped run
};

// Converts NomFichierSource into NomFichierCible, logging into NomFichierLog. Once it answers,
// every file is closed: after a completed run the target and the log are in place; after a stop
// the log ends with its reason, and an earlier target is as it was.
ResultatConversion ExecuterConversion(EtatGlobal& etat, const Conversion& conversion,
                                      const OptionsConversion& options);

}  // namespace morvalis
