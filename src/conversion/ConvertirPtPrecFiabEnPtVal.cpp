#include "conversion/ConvertirPtPrecFiabEnPtVal.h"

#include "conversion/TableConversions.h"

namespace morvalis {

ResultatConversion ConvertirPtPrecFiabEnPtVal(EtatGlobal& etat) {
  return ExecuterConversion(etat, *ConversionDe(TypePoints::Ptp, TypePoints::Ptv), {});
}

}  // namespace morvalis
