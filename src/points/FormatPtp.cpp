#include "points/FormatPtp.h"

#include "io/UtilitairesLog.h"
#include "points/EcrivainsChamps.h"
#include "points/LecteursChamps.h"
#include "tables/ValeurEnPrecision.h"

namespace morvalis {

bool LireLignePtp(EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
  bool lu = LireIdentite(etat, ligne, point);
  lu &= LireFiabPlan(etat, ligne, point.FiabPlan);
  lu &= LirePrecPlan(etat, ligne, point.PrecPlan);
  lu &= LirePosition(etat, ligne, point);
  // The altimetric pair is read against the altitude just read on the same line.
  lu &= LireFiabAlt(etat, ligne, point.FiabAlt, point.Altitude);
  lu &= LirePrecAlt(etat, ligne, point.PrecAlt, point.Altitude);
  lu &= LireTextes(etat, ligne, point);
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
