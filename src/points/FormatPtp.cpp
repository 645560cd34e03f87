// The .ptp line: its columns, its reader (the usual shape checked first, every other line read
// field by field) and its writer, which writes each field at its columns of the target line.
#include "points/FormatPtp.h"

#include <cstring>

#include "nombres/Fenetres.h"
#include "nombres/FormesUsuelles.h"
#include "points/ColonnesCommunes.h"
#include "points/EcrivainsChamps.h"
#include "points/LecteursChamps.h"
#include "points/NombresSource.h"
#include "state/JournalLignes.h"
#include "tables/ValeurEnPrecision.h"

namespace morvalis {

namespace {

// First columns, counted from 1; the widths are the field writers'. The others are the ones
// both working formats share.
using namespace colonnes_communes;
constexpr std::size_t kFiabPlan = 26;
constexpr std::size_t kPrecPlan = 27;
constexpr std::size_t kAltimetrie = 65;  // a blank, FiabAlt, PrecAlt, a blank: up to column 72
constexpr std::size_t kFiabAlt = 66;
constexpr std::size_t kPrecAlt = 67;
constexpr std::size_t kLargeurAltimetrie = 8;

bool RemplirLigne(JournalLignes& journal, const CopieNombres<kNombresPtpPtv>& copie,
                  const EnregPoint& point, std::int16_t CodeEchelle, std::int32_t ThemeSituation,
                  ColonnesLigne c) {
  const bool estPointSituation =
      point.Theme == kThemeVide && (point.Nature == 5 || point.Nature == 6);
  bool ecrit = EcrireThemePtp(journal, c(kTheme), point.Theme, ThemeSituation, estPointSituation);
  ecrit &= copie.Commune(c(kCommune)) || EcrireCommune(journal, c(kCommune), point.Commune);
  ecrit &= copie.Plan(c(kPlan)) || EcrirePlan(journal, c(kPlan), point.Plan);
  ecrit &= EcrireNumeroPoint(journal, c(kNumeroPoint), point.NumeroPoint);
  ecrit &= EcrireNature(journal, c(kNature), point.Nature);
  ecrit &= EcrireFichePFP3(journal, c(kFichePFP3), point.FichePFP3);
  ecrit &= EcrireChampsPrecFiab(journal, c(kPrecPlan), c(kFiabPlan), c(kPrecAlt), c(kFiabAlt),
                                point.Theme, point.Valeur, CodeEchelle);
  *c(kPrecPlan + kLargeurPrecision) = ' ';
  ecrit &= copie.CoordY(c(kCoordY)) || EcrireCoordY(journal, c(kCoordY), point.CoordY);
  *c(kCoordY + kLargeurCoordonnee) = ' ';
  ecrit &= copie.CoordX(c(kCoordX)) || EcrireCoordX(journal, c(kCoordX), point.CoordX);
  *c(kCoordX + kLargeurCoordonnee) = ' ';
  ecrit &= copie.Altitude(c(kAltitude)) || EcrireAltitude(journal, c(kAltitude), point.Altitude);
  // Without an altitude its pair is not written either.
  if (point.Altitude.EstNul()) {
    std::memset(c(kAltimetrie), ' ', kLargeurAltimetrie);
  } else {
    *c(kAltimetrie) = ' ';
    *c(kAltimetrie + kLargeurAltimetrie - 1) = ' ';
  }
  EcrireTextes(c(kCommentaire), point.Commentaire, point.TypePoint);
  return ecrit;
}

// The usual lines that the whole-line check leaves, field by field: out of line, for they are few.
[[gnu::noinline]] bool LireChampsUsuels(std::string_view ligne, EnregPoint& point) {
  point.NombresCommeEcrits = false;
  if (ligne.size() < kFinCoordX || !LireIdentiteUsuelle(ligne, point)) return false;
  if (!LireMesuresPtpUsuelles(ligne, point)) return false;
  CopierTextes(ligne, point);
  return true;
}

}  // namespace

bool LireLignePtpUsuelle(std::string_view ligne, EnregPoint& point) {
  return LireLignePtpEcrite(ligne, point) || LireChampsUsuels(ligne, point);
}

bool LireLignePtpChampParChamp(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  point.NombresCommeEcrits = false;
  bool lu = LireIdentite(journal, ligne, point);
  lu &= LireFiabPlan(journal, ligne, point.FiabPlan);
  lu &= LirePrecPlan(journal, ligne, point.PrecPlan);
  lu &= LirePosition(journal, ligne, point);
  // The altimetric pair is read against the altitude just read on the same line.
  lu &= LireFiabAlt(journal, ligne, point.FiabAlt, point.Altitude);
  lu &= LirePrecAlt(journal, ligne, point.PrecAlt, point.Altitude);
  lu &= LireTextes(journal, ligne, point);
  if (!lu) EcrireLigneLog(journal, ligne);
  return lu;
}

bool LireLignePtp(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  return LireLignePtpUsuelle(ligne, point) || LireLignePtpChampParChamp(journal, ligne, point);
}

bool EcrireLignePtp(JournalLignes& journal, std::string_view ligne, const EnregPoint& point,
                    std::int16_t CodeEchelle, std::int32_t ThemeSituation, LigneCible& cible) {
  char* texte = cible.Reserver(LongueurLigneAvecTextes(point.Commentaire, point.TypePoint));
  const bool ecrit =
      RemplirLigne(journal, CopieNombres<kNombresPtpPtv>(ligne, point), point, CodeEchelle,
                   ThemeSituation, ColonnesLigne{texte});
  if (!ecrit) EcrireLigneLog(journal, ligne);
  return ecrit;
}

bool LirePtpUsuelle(std::string_view ligne, const OptionsConversion&, EnregPoint& point) {
  return LireLignePtpUsuelle(ligne, point);
}

bool LirePtpChampParChamp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                          EnregPoint& point) {
  return LireLignePtpChampParChamp(journal, ligne, point);
}

}  // namespace morvalis
