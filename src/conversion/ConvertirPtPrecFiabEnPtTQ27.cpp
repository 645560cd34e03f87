// The TQ27 run: the .ptp reader, the topic filter, then the TQ27 writer.
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "conversion/ProcedureConversion.h"
#include "exchange/FormatPtm.h"
#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/FormatPtp.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitre{"Traduction de fichier de point de Prec/Fiab en TQ27"};

// The one-digit topics pass; 4, 7 and 9 then fail in the writer, which logs why. The others
// (71 to 89, and a blank topic) are simply not part of a TQ27 transfer.
constexpr std::array<std::int32_t, 7> kThemesTransferes = {1, 2, 3, 4, 6, 7, 9};

bool EstThemeTransfere(std::int32_t theme) {
  return std::find(kThemesTransferes.begin(), kThemesTransferes.end(), theme) !=
         kThemesTransferes.end();
}

constexpr Conversion kPtpEnPtm{
    kTitre,
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
      return LireLignePtp(etat, ligne, point);
    },
    [](EtatGlobal& etat, std::string_view ligne, const OptionsConversion&, const EnregPoint& point,
       std::string& cible) {
      if (!EstThemeTransfere(point.Theme)) {
        CompterLigneIgnoree(etat);
        return false;
      }
      return EcrireLignePtm(etat, ligne, point, cible);
    }};

}  // namespace

ResultatConversion ConvertirPtPrecFiabEnPtTQ27(EtatGlobal& etat) {
  return ExecuterConversion(etat, kPtpEnPtm, {});
}

}  // namespace morvalis
