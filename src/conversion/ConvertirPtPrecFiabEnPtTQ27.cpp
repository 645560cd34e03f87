/*
 * Runs the Ptp to Ptm entry of the conversion table with its options left at their defaults.
 */
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"

#include "conversion/TableConversions.h"

namespace morvalis {

ResultatConversion ConvertirPtPrecFiabEnPtTQ27(EtatGlobal& etat) {
  return ExecuterConversion(etat, *ConversionDe(GenreFormat::Ptp, GenreFormat::Ptm), {});
}

}  // namespace morvalis
