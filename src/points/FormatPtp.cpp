#include "points/FormatPtp.h"

#include "io/UtilitairesLog.h"
#include "points/EcrivainsChamps.h"
#include "points/LecteursChamps.h"
#include "tables/ValeurEnPrecision.h"

namespace morvalis {

bool LireLignePtp(EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
  // `&` rather than `&&`: every reader runs, so that every fault of the line is logged.
  bool lu = LireTheme(etat, ligne, point.Theme);
  lu &= LireCommune(etat, ligne, point.Commune);
  lu &= LirePlan(etat, ligne, point.Plan);
  lu &= LireNumeroPoint(etat, ligne, point.NumeroPoint);
  lu &= LireNature(etat, ligne, point.Nature);
  lu &= LireFichePFP3(etat, ligne, point.FichePFP3);
  lu &= LireFiabPlan(etat, ligne, point.FiabPlan);
  lu &= LirePrecPlan(etat, ligne, point.PrecPlan);
  lu &= LireCoordY(etat, ligne, point.CoordY);
  lu &= LireCoordX(etat, ligne, point.CoordX);
  lu &= LireAltitude(etat, ligne, point.Altitude);
  lu &= LireFiabAlt(etat, ligne, point.FiabAlt, point.Altitude);
  lu &= LirePrecAlt(etat, ligne, point.PrecAlt, point.Altitude);
  lu &= LireCommentaire(etat, ligne, point.Commentaire);
  lu &= LireTypePoint(etat, ligne, point.TypePoint);
  if (!lu) EcrireLigneLog(etat, ligne);
  return lu;
}

bool EcrireLignePtp(EtatGlobal& etat, std::string_view ligne, const EnregPoint& point,
                    std::int16_t CodeEchelle, std::int32_t ThemeSituation, std::string& resultat) {
  const bool estPointSituation =
      point.Theme == kThemeVide && (point.Nature == 5 || point.Nature == 6);
  std::string theme, commune, plan, numero, nature, fiche;
  std::string precPlan, fiabPlan, precAlt, fiabAlt;
  std::string coordY, coordX, altitude;
  bool ecrit = EcrireThemePtp(etat, theme, point.Theme, ThemeSituation, estPointSituation);
  ecrit &= EcrireCommune(etat, commune, point.Commune);
  ecrit &= EcrirePlan(etat, plan, point.Plan);
  ecrit &= EcrireNumeroPoint(etat, numero, point.NumeroPoint);
  ecrit &= EcrireNature(etat, nature, point.Nature);
  ecrit &= EcrireFichePFP3(etat, fiche, point.FichePFP3);
  ecrit &= EcrireChampsPrecFiab(etat, precPlan, fiabPlan, precAlt, fiabAlt, point.Theme,
                                point.Valeur, CodeEchelle);
  ecrit &= EcrireCoordY(etat, coordY, point.CoordY);
  ecrit &= EcrireCoordX(etat, coordX, point.CoordX);
  ecrit &= EcrireAltitude(etat, altitude, point.Altitude);

  resultat.clear();
  resultat.append(theme).append(commune).append(plan).append(numero).append(nature).append(fiche);
  resultat.append(fiabPlan).append(precPlan);
  resultat.append(" ").append(coordY).append(" ").append(coordX).append(" ").append(altitude);
  if (altitude == kAltitudeAbsente) {
    resultat.append(kAltitudeAbsente);
  } else {
    resultat.append(" ").append(fiabAlt).append(precAlt).append(" ");
  }
  resultat.append(point.Commentaire).append(" ").append(point.TypePoint);
  if (!ecrit) EcrireLigneLog(etat, ligne);
  return ecrit;
}

}  // namespace morvalis
