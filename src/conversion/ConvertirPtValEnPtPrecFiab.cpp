/*
 * Runs the Ptv to Ptp entry of the conversion table with the scale code first and the situation
 * topic second in its options.
 */
#include "conversion/ConvertirPtValEnPtPrecFiab.h"

#include "conversion/TableConversions.h"

namespace morvalis {

ResultatConversion ConvertirPtValEnPtPrecFiab(EtatGlobal& etat, std::int16_t CodeEchelle,
                                              const std::int32_t& ThemeSituation) {
  return ExecuterConversion(etat, *ConversionDe(GenreFormat::Ptv, GenreFormat::Ptp),
                            {CodeEchelle, ThemeSituation});
}

}  // namespace morvalis
