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
  // `&` rather than `&&`: every reader runs, so that every fault of the line is logged.
  bool lu = LireTheme(etat, ligne, point.Theme);
  lu &= LireCommune(etat, ligne, point.Commune);
  lu &= LirePlan(etat, ligne, point.Plan);
  lu &= LireNumeroPoint(etat, ligne, point.NumeroPoint);
  lu &= LireNature(etat, ligne, point.Nature);
  lu &= LireFichePFP3(etat, ligne, point.FichePFP3);
  lu &= LireFiabilite(etat, ligne, point.Fiabilite);
  lu &= LireValeur(etat, ligne, point.Valeur);
  lu &= LireCoordY(etat, ligne, point.CoordY);
  lu &= LireCoordX(etat, ligne, point.CoordX);
  lu &= LireAltitude(etat, ligne, point.Altitude);
  lu &= LireCommentaire(etat, ligne, point.Commentaire);
  lu &= LireTypePoint(etat, ligne, point.TypePoint);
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
