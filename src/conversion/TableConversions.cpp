// Each row pairs a source format, whose readings it takes, with a line writer; the options reach
// the ones that use them.
#include "conversion/TableConversions.h"

#include <cstdint>

#include "exchange/FormatPtm.h"
#include "exchange/FormatPts.h"
#include "io/Windows1252.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"

namespace morvalis {

namespace {

// Each title is the first line of its conversion's log header, so changing one changes the logs.
constexpr TexteAnsi kTitrePtpEnPtv{"Traduction de fichier de point de Prec/Fiab en Valeur"};
constexpr TexteAnsi kTitrePtvEnPtp{"Traduction de fichier de point de Valeur en Prec/Fiab"};
constexpr TexteAnsi kTitrePtpEnPtm{"Traduction de fichier de point de Prec/Fiab en TQ27"};
constexpr TexteAnsi kTitrePtsEnPtv{"Traduction de fichier de point de DC en Valeur"};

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

// The one writer here that uses the options; both values go on to the .ptp line.
bool EcrirePtp(JournalLignes& journal, std::string_view ligne, const OptionsConversion& options,
               const EnregPoint& point, LigneCible& cible) {
  return EcrireLignePtp(journal, ligne, point, options.CodeEchelle, options.ThemeSituation, cible);
}

// The theme is tested before anything is written: a point whose theme is not transferred is
// counted as ignored, and false keeps it out of the target without stopping the run.
bool EcrirePtm(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
               const EnregPoint& point, LigneCible& cible) {
  if (!EstThemeTransfereTq27(point.Theme)) {
    CompterLigneIgnoree(journal);
    return false;
  }
  return EcrireLignePtm(journal, ligne, point, cible);
}

// Holds target-only formats too: kFormatPtm is here although no conversion reads it. A new kind
// needs its entry, or DescripteurDe falls through to the .ptv descriptor.
constexpr const DescripteurFormat* kFormats[] = {&kFormatPtv, &kFormatPtp, &kFormatPts,
                                                 &kFormatPtm};

// Takes both readings from the source's descriptor, so a row cannot pair a format with another's
// readings. The target gives only its descriptor; how its lines are written comes from the writer.
constexpr ConversionConnue Paire(const DescripteurFormat& source, const DescripteurFormat& cible,
                                 std::string_view titre, Ecriture ecrire) {
  return {&source, &cible, {titre, source.lireUsuelle, source.lireChampParChamp, ecrire}};
}

// Row order is visible to callers: CiblesDe keeps it, so a .ptp source offers .ptv before .ptm.
// Each pair belongs here once, since ConversionDe stops at the first match while CiblesDe would
// list a repeated target twice.
constexpr ConversionConnue kConversions[] = {
    Paire(kFormatPtp, kFormatPtv, kTitrePtpEnPtv, EcrirePtvDuPtp),
    Paire(kFormatPtv, kFormatPtp, kTitrePtvEnPtp, EcrirePtp),
    Paire(kFormatPtp, kFormatPtm, kTitrePtpEnPtm, EcrirePtm),
    Paire(kFormatPts, kFormatPtv, kTitrePtsEnPtv, EcrirePtvDuPts),
};

}  // namespace

const DescripteurFormat& DescripteurDe(GenreFormat genre) {
  for (const DescripteurFormat* format : kFormats)
    if (format->genre == genre) return *format;
  return kFormatPtv;  // every kind has its descriptor: not reached
}

// The pointer leads into the constant table: it stays valid for the whole program and is not the
// caller's to free. It is null for a format paired with itself, so callers test it first.
const Conversion* ConversionDe(GenreFormat source, GenreFormat cible) {
  for (const ConversionConnue& connue : kConversions)
    if (connue.source->genre == source && connue.cible->genre == cible) return &connue.conversion;
  return nullptr;
}

// Empty for a format that is only written, such as .ptm.
std::vector<const DescripteurFormat*> CiblesDe(GenreFormat source) {
  std::vector<const DescripteurFormat*> cibles;
  for (const ConversionConnue& connue : kConversions)
    if (connue.source->genre == source) cibles.push_back(connue.cible);
  return cibles;
}

}  // namespace morvalis
