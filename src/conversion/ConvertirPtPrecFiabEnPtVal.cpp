#include "conversion/ConvertirPtPrecFiabEnPtVal.h"

#include "conversion/ProcedureConversion.h"
#include "io/Windows1252.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitre{"Traduction de fichier de point de Prec/Fiab en Valeur"};

constexpr Conversion kPtpEnPtv{
    kTitre,
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
      return LireLignePtp(etat, ligne, point);
    },
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion&, const EnregPoint& point,
       std::string& cible) { return EcrireLignePtv(etat, ligne, false, point, cible); }};

}  // namespace

ResultatConversion ConvertirPtPrecFiabEnPtVal(EtatGlobal& etat) {
  return ExecuterConversion(etat, kPtpEnPtv, {});
}

}  // namespace morvalis
