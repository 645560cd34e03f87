// The line readers on any bytes: an accepted line logs no error and gives a point within the
// ranges of its fields; a refused line logs at least one counted error.
#include <algorithm>

#include "CiblesFuzz.h"
#include "OutilsFuzz.h"
#include "exchange/FormatPts.h"
#include "points/EnregPoint.h"
#include "points/FormatPtp.h"
#include "points/FormatPtv.h"
#include "nombres/LectureNombres.h"
#include "points/Themes.h"
#include "testing/EtatSansJournal.h"

namespace morvalis::fuzz {

namespace {

// FuzzerLireLignePts hands this topic to the reader and VerifierPts accepts it back, so both must
// use the same value.
constexpr std::int32_t kThemeSituationPts = 2;

bool EntreBornes(std::int64_t valeur, std::int64_t premier, std::int64_t dernier) {
  return valeur >= premier && valeur <= dernier;
}

// Stated here apart from the readers: 11 to 89, last digit 1 to 7 up to 57, 2 to 9 from 58.
bool EstValeurDesFichiers(std::int16_t valeur) {
  // The last digit decides inside each range: 57 and 58 pass, while 48 fails because 8 is above 7,
  // and 61 because 1 is below 2. Zero and negative values fall in the first branch and fail its
  // lower bound.
  const int unites = valeur % 10;
  return valeur <= 57 ? EntreBornes(valeur, 11, 57) && EntreBornes(unites, 1, 7)
                      : EntreBornes(valeur, 58, 89) && EntreBornes(unites, 2, 9);
}

bool EstThemeLu(std::int32_t theme) {
  // An empty topic passes without being looked up. kThemeNonLu is ruled out before the search, so
  // it fails even if kThemesEcrits holds it.
  return theme == kThemeVide || (theme != kThemeNonLu && std::find(kThemesEcrits.begin(),
                                                                    kThemesEcrits.end(),
                                                                    theme) != kThemesEcrits.end());
}

// What every reader guarantees of an accepted point.
void VerifierChampsCommuns(const EnregPoint& point, std::string_view ligne) {
  Exiger(EntreBornes(point.Commune, 1, 400), "accepted commune out of 1 to 400", ligne);
  Exiger(EntreBornes(point.Plan, 0, 2999), "accepted plan out of 0 to 2999", ligne);
  Exiger(EntreBornes(point.Nature, 1, 6), "accepted nature out of 1 to 6", ligne);
  Exiger(EstNombre(point.NumeroPoint), "accepted point number that is not a number", ligne);
}

// The columns that .ptp and .ptv lines share.
void VerifierChampsPtpPtv(const EnregPoint& point, std::string_view ligne) {
  VerifierChampsCommuns(point, ligne);
  Exiger(EstThemeLu(point.Theme), "accepted topic that no line carries", ligne);
  Exiger(EntreBornes(point.FichePFP3, 1, 3), "accepted sheet flag out of its codes", ligne);
  // Only upper bounds, so an empty comment or type passes.
  Exiger(point.Commentaire.size() <= 12 && point.TypePoint.size() <= 2,
         "comment or type wider than its columns", ligne);
}

void VerifierPtp(const EnregPoint& point, std::string_view ligne) {
  VerifierChampsPtpPtv(point, ligne);
  Exiger(EntreBornes(point.FiabPlan, 1, 2), "accepted planimetric reliability out of O, N", ligne);
  Exiger(EntreBornes(point.FiabAlt, 1, 2), "accepted altimetric reliability out of O, N", ligne);
  // An altitude of exactly 0.0 stands for none, and then the reliability must be code 2 and the
  // precision 0.0. With any other altitude this rule passes at once and only the range above binds
  // FiabAlt.
  Exiger(point.Altitude != 0.0 || (point.FiabAlt == 2 && point.PrecAlt == 0.0),
         "point without altitude keeps an altimetric pair", ligne);
}

void VerifierPtv(const EnregPoint& point, std::string_view ligne) {
  VerifierChampsPtpPtv(point, ligne);
  Exiger(point.Fiabilite == 3, "accepted reliability letter other than R", ligne);
  Exiger(EstValeurDesFichiers(point.Valeur), "accepted Valeur out of the codes", ligne);
}

void VerifierPts(const EnregPoint& point, std::string_view ligne) {
  VerifierChampsCommuns(point, ligne);
  // The common check lets 1 to 6 through; this narrows the range to 1 to 5 for these points.
  Exiger(point.Nature != 6, "DC nature 6 not stored as 5", ligne);
  Exiger(point.Theme == 1 || point.Theme == 6 || point.Theme == kThemeSituationPts,
         "DC topic other than 1, 6 or the situation topic", ligne);
  Exiger(EstValeurDesFichiers(point.Valeur), "accepted Valeur out of the codes", ligne);
  Exiger(point.Commentaire.size() <= 5, "DC comment wider than its columns", ligne);
}

template <class Lire, class Verifier>
void LireLignes(std::string_view octets, Lire&& lire, Verifier&& verifier) {
  // The state outlives the call, so its error count carries over from one input to the next. Only
  // the change across one line means anything, never the total.
  static test::EtatSansJournal etatFuzz;
  EtatGlobal& etat = etatFuzz.etat;
  // One point serves all the lines, so a field that a reader forgets to reset keeps the value of
  // an earlier line and can break a rule here, such as a precision left on a point without
  // altitude.
  EnregPoint point;
  for (const std::string_view ligne : LignesDe(octets)) {
    const std::int64_t erreursAvant = etat.NbErreursLecture;
    const bool lu = lire(etat, ligne, point);
    // The equality works both ways. From a count of 4, a refused line that leaves 6 passes, an
    // accepted line that leaves 5 fails, and so does a refused line that leaves 4.
    Exiger(lu == (etat.NbErreursLecture == erreursAvant),
           lu ? "accepted line counted an error" : "refused line counted no error", ligne);
    if (lu) verifier(point, ligne);
  }
}

}  // namespace

void FuzzerLireLignePtp(std::string_view octets) { LireLignes(octets, LireLignePtp, VerifierPtp); }

void FuzzerLireLignePtv(std::string_view octets) { LireLignes(octets, LireLignePtv, VerifierPtv); }

void FuzzerLireLignePts(std::string_view octets) {
  // LireLignes calls its reader with three arguments, so the lambda supplies the situation topic
  // that LireLignePts also takes.
  LireLignes(
      octets,
      [](EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
        return LireLignePts(etat, ligne, kThemeSituationPts, point);
      },
      VerifierPts);
}

}  // namespace morvalis::fuzz
