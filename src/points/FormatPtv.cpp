#include "points/FormatPtv.h"

#include "io/UtilitairesLog.h"
#include "points/EcrivainsChamps.h"
#include "points/LecteursChamps.h"
#include "tables/PrecisionEnValeur.h"

namespace morvalis {

namespace {

bool PorteFichePFP3(std::int32_t theme) { return theme == 1 || theme == 71 || theme == 81; }

}  // namespace

bool LireLignePtv(EtatGlobal& etat, std::string_view ligne, EnregPoint& point) {
  bool lu = LireIdentite(etat, ligne, point);
  lu &= LireFiabilite(etat, ligne, point.Fiabilite);
  lu &= LireValeur(etat, ligne, point.Valeur);
  lu &= LirePosition(etat, ligne, point);
  lu &= LireTextes(etat, ligne, point);
  if (!lu) EcrireLigneLog(etat, ligne);
  return lu;
}

bool EcrireLignePtv(EtatGlobal& etat, std::string_view ligne, bool ValeurConnue,
                    const EnregPoint& point, std::string& resultat) {
  std::string theme, commune, plan, numero, nature, fiche = " ", valeur;
  std::string coordY, coordX, altitude;
  bool champsEcrits = EcrireThemePtv(etat, theme, point.Theme);
  champsEcrits &= EcrireCommune(etat, commune, point.Commune);
  champsEcrits &= EcrirePlan(etat, plan, point.Plan);
  champsEcrits &= EcrireNumeroPoint(etat, numero, point.NumeroPoint);
  champsEcrits &= EcrireNature(etat, nature, point.Nature);
  if (PorteFichePFP3(point.Theme)) champsEcrits &= EcrireFichePFP3(etat, fiche, point.FichePFP3);
  const bool valeurExacte =
      ValeurConnue ? EcrireValeurLue(etat, valeur, point.Valeur)
                   : EcrireChampValeur(etat, valeur, point.Theme, point.PrecPlan, point.FiabPlan);
  // A topic without a value table gets no Valeur at all, not even a fall-back: columns 28 and 29
  // would have nothing to hold, so the line is refused like any field that cannot be written.
  champsEcrits &= !valeur.empty();
  champsEcrits &= EcrireCoordY(etat, coordY, point.CoordY);
  champsEcrits &= EcrireCoordX(etat, coordX, point.CoordX);
  champsEcrits &= EcrireAltitude(etat, altitude, point.Altitude);

  resultat.clear();
  resultat.append(theme).append(commune).append(plan).append(numero).append(nature).append(fiche);
  resultat.append("R ").append(valeur).append(". ");
  resultat.append(" ").append(coordY).append(" ").append(coordX).append(" ").append(altitude);
  resultat.append(kAltitudeAbsente).append(point.Commentaire).append(" ").append(point.TypePoint);
  if (!champsEcrits || !valeurExacte) EcrireLigneLog(etat, ligne);
  return champsEcrits;
}

}  // namespace morvalis
