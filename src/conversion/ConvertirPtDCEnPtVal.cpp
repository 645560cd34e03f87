/*
 * Runs the Pts to Ptv entry of the conversion table with scale code 0 and the caller's situation
 * topic.
 */
#include "conversion/ConvertirPtDCEnPtVal.h"

#include "conversion/TableConversions.h"

namespace morvalis {

ResultatConversion ConvertirPtDCEnPtVal(EtatGlobal& etat, const std::int32_t& ThemeSituation) {
  return ExecuterConversion(etat, *ConversionDe(GenreFormat::Pts, GenreFormat::Ptv),
                            {0, ThemeSituation});
}

}  // namespace morvalis
