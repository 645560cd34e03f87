// The DC run: the DC reader and the .ptv writer, which copies the Valeur as read.
#include "conversion/ConvertirPtDCEnPtVal.h"

#include "conversion/ProcedureConversion.h"
#include "exchange/FormatPts.h"
#include "io/Windows1252.h"
#include "points/FormatPtv.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitre{"Traduction de fichier de point de DC en Valeur"};

constexpr Conversion kPtsEnPtv{
    kTitre,
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion& options,
       EnregPoint& point) { return LireLignePts(etat, ligne, options.ThemeSituation, point); },
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion&, const EnregPoint& point,
       std::string& cible) { return EcrireLignePtv(etat, ligne, true, point, cible); }};

}  // namespace

ResultatConversion ConvertirPtDCEnPtVal(EtatGlobal& etat, const std::int32_t& ThemeSituation) {
  return ExecuterConversion(etat, kPtsEnPtv, {0, ThemeSituation});
}

}  // namespace morvalis
