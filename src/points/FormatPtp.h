// The precision point format (.ptp): one point per line, precisions and reliabilities written out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "points/EnregPoint.h"
#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Reads every field of the line, whatever the earlier ones gave; after any refusal the source
// line follows their messages in the log and the answer is false.
bool LireLignePtp(EtatGlobal& etat, std::string_view ligne, EnregPoint& point);

// Builds the line of a point read from a .ptv line, its precisions taken from its Valeur for the
// run's scale. Every writer runs; after any failure the source line follows their messages in
// the log and the answer is false.
bool EcrireLignePtp(EtatGlobal& etat, std::string_view ligne, const EnregPoint& point,
                    std::int16_t CodeEchelle, std::int32_t ThemeSituation, std::string& resultat);

}  // namespace morvalis
