#include "conversion/ConvertirPtValEnPtPrecFiab.h"

#include "conversion/ProcedureConversion.h"
#include "io/Windows1252.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitre{"Traduction de fichier de point de Valeur en Prec/Fiab"};

constexpr Conversion kPtvEnPtp{
    kTitre,
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
      return LireLignePtv(etat, ligne, point);
    },
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion& options,
       const EnregPoint& point, std::string& cible) {
      return EcrireLignePtp(etat, ligne, point, options.CodeEchelle, options.ThemeSituation, cible);
    }};

}  // namespace

ResultatConversion ConvertirPtValEnPtPrecFiab(EtatGlobal& etat, std::int16_t CodeEchelle,
                                              const std::int32_t& ThemeSituation) {
  return ExecuterConversion(etat, kPtvEnPtp, {CodeEchelle, ThemeSituation});
}

}  // namespace morvalis
