// Each row pairs a line reader with a line writer; the options reach the ones that use them.
#include "conversion/TableConversions.h"

#include <cstdint>

#include "exchange/FormatPtm.h"
#include "exchange/FormatPts.h"
#include "io/Windows1252.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitrePtpEnPtv{"Traduction de fichier de point de Prec/Fiab en Valeur"};
constexpr TexteAnsi kTitrePtvEnPtp{"Traduction de fichier de point de Valeur en Prec/Fiab"};
constexpr TexteAnsi kTitrePtpEnPtm{"Traduction de fichier de point de Prec/Fiab en TQ27"};
constexpr TexteAnsi kTitrePtsEnPtv{"Traduction de fichier de point de DC en Valeur"};

bool LirePtpUsuelle(std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
  return LireLignePtpUsuelle(ligne, point);
}

bool LirePtvUsuelle(std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
  return LireLignePtvUsuelle(ligne, point);
}

bool LirePtsUsuelle(std::string_view ligne, const OptionsConversion& options, EnregPoint& point) {
  return LireLignePtsUsuelle(ligne, options.ThemeSituation, point);
}

bool LirePtpChampParChamp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                          EnregPoint& point) {
  return LireLignePtpChampParChamp(journal, ligne, point);
}

bool LirePtvChampParChamp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                          EnregPoint& point) {
  return LireLignePtvChampParChamp(journal, ligne, point);
}

bool LirePtsChampParChamp(JournalLignes& journal, std::string_view ligne,
                          const OptionsConversion& options, EnregPoint& point) {
  return LireLignePtsChampParChamp(journal, ligne, options.ThemeSituation, point);
}

// A .ptp point carries its precision, from which the Valeur is found.
bool EcrirePtvDuPtp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                    const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtv(journal, ligne, false, point, cible);
}

// A DC point carries its Valeur as read.
bool EcrirePtvDuPts(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                    const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtv(journal, ligne, true, point, cible);
}

bool EcrirePtp(JournalLignes& journal, std::string_view ligne, const OptionsConversion& options,
               const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtp(journal, ligne, point, options.CodeEchelle, options.ThemeSituation, cible);
}

bool EcrirePtm(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
               const EnregPoint& point, LigneCible& cible) {
  if (!EstThemeTransfereTq27(point.Theme)) {
    CompterLigneIgnoree(journal);
    return false;
  }
  return EcrireLignePtm(journal, ligne, point, cible);
}

using T = GenreFormat;
constexpr ConversionConnue kConversions[] = {
    {T::Ptp, T::Ptv, {kTitrePtpEnPtv, LirePtpUsuelle, LirePtpChampParChamp, EcrirePtvDuPtp}},
    {T::Ptv, T::Ptp, {kTitrePtvEnPtp, LirePtvUsuelle, LirePtvChampParChamp, EcrirePtp}},
    {T::Ptp, T::Ptm, {kTitrePtpEnPtm, LirePtpUsuelle, LirePtpChampParChamp, EcrirePtm}},
    {T::Pts, T::Ptv, {kTitrePtsEnPtv, LirePtsUsuelle, LirePtsChampParChamp, EcrirePtvDuPts}},
};

}  // namespace

const Conversion* ConversionDe(GenreFormat source, GenreFormat cible) {
  for (const ConversionConnue& connue : kConversions)
    if (connue.source == source && connue.cible == cible) return &connue.conversion;
  return nullptr;
}

}  // namespace morvalis
