#include "conversion/ConvertirPtPrecFiabEnPtVal.h"

#include "conversion/TableConversions.h"

namespace morvalis {

void ConvertirPtPrecFiabEnPtVal(EtatGlobal& etat) {
  ExecuterConversion(etat, *ConversionDe(TypePoints::Ptp, TypePoints::Ptv), {});
}

}  // namespace morvalis
