/*
 * Finds the module for a source and target pair in a constant table and runs it on the given
 * state. A new conversion needs one more entry there and no change to the search.
 */
#include "ui/logique/ConversionDemandee.h"

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"

namespace morvalis {

namespace {

using Module = ResultatConversion (*)(EtatGlobal&, const ConversionDemandee&);

struct ModuleDeConversion {
  GenreFormat source;
  GenreFormat cible;
  Module executer;
};

// The modules take different arguments; lambdas without captures convert to the one function
// pointer type and pass on just the options each module needs.
constexpr ModuleDeConversion kModules[] = {
    {GenreFormat::Ptp, GenreFormat::Ptv,
     [](EtatGlobal& etat, const ConversionDemandee&) { return ConvertirPtPrecFiabEnPtVal(etat); }},
    {GenreFormat::Ptp, GenreFormat::Ptm,
     [](EtatGlobal& etat, const ConversionDemandee&) {
       return ConvertirPtPrecFiabEnPtTQ27(etat);
     }},
    {GenreFormat::Ptv, GenreFormat::Ptp,
     [](EtatGlobal& etat, const ConversionDemandee& demande) {
       return ConvertirPtValEnPtPrecFiab(etat, demande.CodeEchelle, demande.ThemeSituation);
     }},
    {GenreFormat::Pts, GenreFormat::Ptv,
     [](EtatGlobal& etat, const ConversionDemandee& demande) {
       return ConvertirPtDCEnPtVal(etat, demande.ThemeSituation);
     }},
};

}  // namespace

ResultatConversion ExecuterConversionDemandee(EtatGlobal& etat, const ConversionDemandee& demande) {
  // Each pair appears once in the table, so the order of the entries does not matter.
  for (const ModuleDeConversion& module : kModules)
    if (module.source == demande.source && module.cible == demande.cible)
      return module.executer(etat, demande);
  // A pair such as Ptm to Ptv ends here, with etat untouched.
  return {ArretParUtilisateur(), {}};
}

}  // namespace morvalis
