#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"

#include "conversion/TableConversions.h"

namespace morvalis {

void ConvertirPtPrecFiabEnPtTQ27(EtatGlobal& etat) {
  ExecuterConversion(etat, *ConversionDe(TypePoints::Ptp, TypePoints::Ptm), {});
}

}  // namespace morvalis
