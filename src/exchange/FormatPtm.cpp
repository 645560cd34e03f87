// Codes become their TQ27 texts through small tables; widths are held, never cut, so that every
// line that is written has its fields in their columns.
#include "exchange/FormatPtm.h"

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/EcrivainsChamps.h"
#include "points/MotifsNombres.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kProblemeTheme{
    "Problème lors de l'écriture du thème, ce thème n'est pas supporté"};
constexpr TexteAnsi kProblemeCommune{"Problème lors de l'écriture du numéro de commune"};
constexpr TexteAnsi kProblemeNature{"Problème lors de l'écriture de la nature"};
constexpr TexteAnsi kProblemePrecFiab{
    "Problème lors de l'écriture des champs Precxxxx et Fiabxxxx"};

constexpr std::size_t kLargeurCommunePlan = 12;
constexpr std::size_t kLargeurPrecision = 5;
constexpr std::int32_t kThemePF = 1;
constexpr std::int32_t kNatureSituation = 6;

struct TexteDuCode {
  std::int32_t code;
  std::string_view texte;
};

constexpr TexteDuCode kThemes[] = {{1, "PF"}, {2, "CS"}, {3, "OD"}, {6, "BF"}};
constexpr TexteDuCode kNatures[] = {{1, "0"}, {2, "2"}, {3, "5"}, {4, "4"}, {5, "6"}, {6, "6"}};

template <std::size_t N>
bool Choisir(std::int32_t code, const TexteDuCode (&table)[N], std::string& texte) {
  for (const TexteDuCode& ligne : table) {
    if (ligne.code == code) {
      texte = ligne.texte;
      return true;
    }
  }
  return false;
}

bool Echec(EtatGlobal& etat, std::string_view message) {
  SignalerErreurEcriture(etat, message);
  return false;
}

// "#.0" in five characters; unpadded and false when wider.
bool FormaterPrecision(std::string& texte, double precision) {
  texte.clear();
  AjouterDecimal(texte, precision, 1);
  return AlignerADroite(texte, kLargeurPrecision);
}

std::string_view DrapeauFiabilite(std::int32_t fiabilite) { return fiabilite == 1 ? "0" : "1"; }

}  // namespace

bool EcrireThemePtm(EtatGlobal& etat, std::string& texte, std::int32_t Theme) {
  if (Choisir(Theme, kThemes, texte)) return true;
  texte = "  ";
  return Echec(etat, kProblemeTheme);
}

// Communes and plans that the readers accept always fill the twelve characters; anything else
// would push every later field out of its columns.
bool EcrireCommunePlanPtm(EtatGlobal& etat, std::string& texte, std::int16_t Commune,
                          std::int16_t Plan) {
  texte = "KX0";
  AjouterEntier(texte, Commune, 3);
  texte += "00";
  AjouterEntier(texte, Plan, 4);
  return texte.size() == kLargeurCommunePlan || Echec(etat, kProblemeCommune);
}

bool EcrireNaturePtm(EtatGlobal& etat, std::string& texte, std::int32_t Nature) {
  if (Choisir(Nature, kNatures, texte)) return true;
  texte.clear();
  return Echec(etat, kProblemeNature);
}

bool EcrireFichePFP3Ptm(EtatGlobal&, std::string& texte, std::int32_t FichePFP3) {
  texte = FichePFP3 == 1 ? "0" : "1";
  return true;
}

bool EcrireDefiniExactementPtm(EtatGlobal&, std::string& texte, std::int32_t Theme,
                               std::int32_t Nature) {
  texte = Theme == kThemePF ? " " : Nature == kNatureSituation ? "1" : "0";
  return true;
}

bool EcrireAncienneBorneSpecialePtm(EtatGlobal&, std::string& texte, std::int32_t Theme) {
  texte = Theme == kThemePF ? " " : "1";
  return true;
}

bool EcrirePrecFiabPtm(EtatGlobal& etat, std::string& TextePrecPlan, std::string& TexteFiabPlan,
                       std::string& TextePrecAlt, std::string& TexteFiabAlt, double PrecPlan,
                       std::int32_t FiabPlan, double PrecAlt, std::int32_t FiabAlt) {
  const bool planEcrite = FormaterPrecision(TextePrecPlan, PrecPlan);
  TexteFiabPlan = DrapeauFiabilite(FiabPlan);
  const bool altiEcrite = FormaterPrecision(TextePrecAlt, PrecAlt);
  TexteFiabAlt = DrapeauFiabilite(FiabAlt);
  return (planEcrite && altiEcrite) || Echec(etat, kProblemePrecFiab);
}

bool EcrireLignePtm(EtatGlobal& etat, std::string_view ligne, const EnregPoint& point,
                    std::string& resultat) {
  std::string theme, communePlan, numero, nature, fiche, definiExactement, ancienneBorne;
  std::string coordY, coordX, precPlan, fiabPlan, precAlt, fiabAlt, altitude;
  // `&` rather than `&&`: every writer runs, so that every fault of the line is logged.
  bool ecrit = EcrireThemePtm(etat, theme, point.Theme);
  ecrit &= EcrireCommunePlanPtm(etat, communePlan, point.Commune, point.Plan);
  ecrit &= EcrireNumeroPoint(etat, numero, point.NumeroPoint);
  ecrit &= EcrireNaturePtm(etat, nature, point.Nature);
  ecrit &= EcrireFichePFP3Ptm(etat, fiche, point.FichePFP3);
  ecrit &= EcrireDefiniExactementPtm(etat, definiExactement, point.Theme, point.Nature);
  ecrit &= EcrireAncienneBorneSpecialePtm(etat, ancienneBorne, point.Theme);
  ecrit &= EcrireCoordY(etat, coordY, point.CoordY);
  ecrit &= EcrireCoordX(etat, coordX, point.CoordX);
  ecrit &= EcrirePrecFiabPtm(etat, precPlan, fiabPlan, precAlt, fiabAlt, point.PrecPlan,
                             point.FiabPlan, point.PrecAlt, point.FiabAlt);
  ecrit &= EcrireAltitude(etat, altitude, point.Altitude);

  resultat.clear();
  resultat.append(theme).append(" ").append(communePlan).append(" ").append(numero);
  resultat.append(" ").append(nature).append(fiche).append(definiExactement).append(ancienneBorne);
  resultat.append(" ").append(coordY).append(" ").append(coordX);
  resultat.append(" ").append(fiabPlan).append(precPlan);
  if (altitude != kAltitudeAbsente) {
    resultat.append(" ").append(altitude).append(" ").append(fiabAlt).append(precAlt);
  }
  if (!ecrit) EcrireLigneLog(etat, ligne);
  return ecrit;
}

}  // namespace morvalis
