// The one procedure behind every conversion: open, log header, line loop, statistics, close.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "io/UtilitairesLog.h"
#include "points/DescripteurFormat.h"
#include "points/EnregPoint.h"
#include "points/LigneCible.h"
#include "state/ArretConversion.h"
#include "state/DeclarationsGlobales.h"
#include "state/JournalLignes.h"

namespace morvalis {

// Builds the target line in `cible`; false when the line is not to be written.
using Ecriture = bool (*)(JournalLignes&, std::string_view ligne, const OptionsConversion&,
                          const EnregPoint&, LigneCible& cible);

// What tells one conversion from another.
struct Conversion {
  std::string_view titre;
  // The source format's two readings (see DescripteurFormat).
  LectureUsuelle lireUsuelle;
  LectureChampParChamp lireChampParChamp;
  Ecriture ecrire;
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
