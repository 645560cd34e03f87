/*
 * Runs the Ptp to Ptv entry of the conversion table with its options left at their defaults.
 */
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"

#include "conversion/TableConversions.h"

namespace morvalis {

ResultatConversion ConvertirPtPrecFiabEnPtVal(EtatGlobal& etat) {
  return ExecuterConversion(etat, *ConversionDe(GenreFormat::Ptp, GenreFormat::Ptv), {});
}

}  // namespace morvalis
