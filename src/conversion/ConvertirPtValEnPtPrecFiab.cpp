#include "conversion/ConvertirPtValEnPtPrecFiab.h"

#include "conversion/TableConversions.h"

namespace morvalis {

void ConvertirPtValEnPtPrecFiab(EtatGlobal& etat, std::int16_t CodeEchelle,
                                const std::int32_t& ThemeSituation) {
  ExecuterConversion(etat, *ConversionDe(TypePoints::Ptv, TypePoints::Ptp),
                     {CodeEchelle, ThemeSituation});
}

}  // namespace morvalis
