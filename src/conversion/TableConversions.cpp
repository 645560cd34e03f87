// Each row pairs a line reader with a line writer; the options reach the ones that use them.
#include "conversion/TableConversions.h"

#include <cstdint>

#include "exchange/FormatPtm.h"
#include "exchange/FormatPts.h"
#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitrePtpEnPtv{"Traduction de fichier de point de Prec/Fiab en Valeur"};
constexpr TexteAnsi kTitrePtvEnPtp{"Traduction de fichier de point de Valeur en Prec/Fiab"};
constexpr TexteAnsi kTitrePtpEnPtm{"Traduction de fichier de point de Prec/Fiab en TQ27"};
constexpr TexteAnsi kTitrePtsEnPtv{"Traduction de fichier de point de DC en Valeur"};

bool LirePtp(EtatGlobal& etat, std::string_view ligne, const OptionsConversion&,
             EnregPoint& point) {
  return LireLignePtp(etat, ligne, point);
}

bool LirePtv(EtatGlobal& etat, std::string_view ligne, const OptionsConversion&,
             EnregPoint& point) {
  return LireLignePtv(etat, ligne, point);
}

bool LirePts(EtatGlobal& etat, std::string_view ligne, const OptionsConversion& options,
             EnregPoint& point) {
  return LireLignePts(etat, ligne, options.ThemeSituation, point);
}

// A .ptp point carries its precision, from which the Valeur is found.
bool EcrirePtvDuPtp(EtatGlobal& etat, std::string_view ligne, const OptionsConversion&,
                    const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtv(etat, ligne, false, point, cible);
}

// A DC point carries its Valeur as read.
bool EcrirePtvDuPts(EtatGlobal& etat, std::string_view ligne, const OptionsConversion&,
                    const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtv(etat, ligne, true, point, cible);
}

bool EcrirePtp(EtatGlobal& etat, std::string_view ligne, const OptionsConversion& options,
               const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtp(etat, ligne, point, options.CodeEchelle, options.ThemeSituation, cible);
}

bool EcrirePtm(EtatGlobal& etat, std::string_view ligne, const OptionsConversion&,
               const EnregPoint& point, LigneCible& cible) {
  if (!EstThemeTransfereTq27(point.Theme)) {
    CompterLigneIgnoree(etat);
    return false;
  }
  return EcrireLignePtm(etat, ligne, point, cible);
}

using T = TypePoints;
constexpr ConversionConnue kConversions[] = {
    {T::Ptp, T::Ptv, {kTitrePtpEnPtv, LirePtp, EcrirePtvDuPtp}},
    {T::Ptv, T::Ptp, {kTitrePtvEnPtp, LirePtv, EcrirePtp}},
    {T::Ptp, T::Ptm, {kTitrePtpEnPtm, LirePtp, EcrirePtm}},
    {T::Pts, T::Ptv, {kTitrePtsEnPtv, LirePts, EcrirePtvDuPts}},
};

}  // namespace

const Conversion* ConversionDe(TypePoints source, TypePoints cible) {
  for (const ConversionConnue& connue : kConversions)
    if (connue.source == source && connue.cible == cible) return &connue.conversion;
  return nullptr;
}

}  // namespace morvalis
