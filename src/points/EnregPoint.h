// One surveyed point between the reading of its source line and the writing of its target line.
#pragma once

#include <cstdint>

#include "nombres/NombreFixe.h"
#include "points/TexteFixe.h"
#include "tables/GroupesThemes.h"

namespace morvalis {

// Each text as wide as the widest window it is read from.
using TexteNumeroPoint = TexteFixe<12>;
using TexteCommentaire = TexteFixe<12>;
using TexteTypePoint = TexteFixe<2>;

struct EnregPoint {
  std::int32_t Theme = 0;
  std::int16_t Commune = 0;
  std::int16_t Plan = 0;
  TexteNumeroPoint NumeroPoint;  // the window as read, blanks included
  std::int32_t Nature = 0;
  std::int32_t FichePFP3 = 0;  // 1 "O", 2 "N", 3 blank, 0 not given
  std::int32_t Fiabilite = 0;  // 3 "R"
  std::int16_t Valeur = 0;
  // Metres and precisions are whole thousandths and tenths wherever their texts allow.
  Metres CoordY;
  Metres CoordX;
  Metres Altitude;  // 0 means no altitude
  TexteCommentaire Commentaire;
  TexteTypePoint TypePoint;
  Precision PrecPlan;
  std::int32_t FiabPlan = 0;  // 1 "O", 2 "N"
  Precision PrecAlt;
  std::int32_t FiabAlt = 0;  // 1 "O", 2 "N"
  // Set by a reader that found the commune, the plan, Y, X and the altitude of its line in the
  // very text the writers give their values (but an altitude of 0, written blank): a writer may
  // then copy them from that line. Only that line may be paired with it; every reading sets it.
  bool NombresCommeEcrits = false;
};

}  // namespace morvalis
