// Every DC reader is one row (window, trimming, message prefix) and a check that converts and
// stores; a check answers why it refuses, since a coordinate has two ways to be wrong.
#include "exchange/FormatPts.h"

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/Fenetres.h"
#include "points/LecteursChamps.h"
#include "points/LectureNombres.h"

namespace morvalis {

namespace {

struct ChampPts {
  std::size_t premiereColonne;
  std::size_t largeur;
  bool rogne;
  std::string_view prefixe;
};

constexpr TexteAnsi kPrefixeCommune{"Le numéro de commune: '"};
constexpr TexteAnsi kPrefixePlan{"Le numéro de plan: '"};
constexpr TexteAnsi kPrefixeNumeroPoint{"Le numéro de point: '"};
constexpr TexteAnsi kPrefixeNature{"La nature: '"};
constexpr TexteAnsi kPrefixeValeur{"La valeur: '"};
constexpr TexteAnsi kPrefixeCoordY{"La coordonnée Y: '"};
constexpr TexteAnsi kPrefixeCoordX{"La coordonnée X: '"};
constexpr TexteAnsi kPrefixeAltitude{"L'altitude: '"};
constexpr TexteAnsi kSuffixeNonValide{"' n'est pas valide"};
constexpr TexteAnsi kSuffixePasAuMillimetre{"' doit être au millimètre"};

constexpr ChampPts kCommune{1, 3, false, kPrefixeCommune};
constexpr ChampPts kPlan{4, 4, false, kPrefixePlan};
constexpr ChampPts kNumeroPoint{14, 4, false, kPrefixeNumeroPoint};
constexpr ChampPts kNature{19, 2, true, kPrefixeNature};
constexpr ChampPts kValeur{22, 2, false, kPrefixeValeur};
constexpr ChampPts kCoordY{25, 10, true, kPrefixeCoordY};
constexpr ChampPts kCoordX{35, 10, true, kPrefixeCoordX};
constexpr ChampPts kAltitude{45, 8, true, kPrefixeAltitude};
constexpr std::size_t kColonneCommentaire = 69;
constexpr std::size_t kLargeurCommentaire = 5;

// Six integer digits, the point and three decimals fill the ten columns exactly.
constexpr std::size_t kLargeurAuMillimetre = 10;

constexpr std::int16_t kCommunePointsFixes = 400;
constexpr std::string_view kNatureSituation = "6";
constexpr std::int32_t kThemePF = 1;
constexpr std::int32_t kThemeBF = 6;

enum class Verdict { Accepte, NonValide, PasAuMillimetre };

Verdict Selon(bool accepte) { return accepte ? Verdict::Accepte : Verdict::NonValide; }

// Takes and trims the window, lets `verifier` convert and store it, logs a refusal.
template <class Verifier>
bool LireChampPts(EtatGlobal& etat, std::string_view ligne, const ChampPts& champ,
                  Verifier&& verifier) {
  const std::string_view fenetre = Fenetre(ligne, champ.premiereColonne, champ.largeur);
  const std::string_view texte = champ.rogne ? SansBlancs(fenetre) : fenetre;
  const Verdict verdict = verifier(texte);
  if (verdict == Verdict::Accepte) return true;
  std::string message(champ.prefixe);
  message.append(texte);
  message.append(verdict == Verdict::PasAuMillimetre ? kSuffixePasAuMillimetre.Vue()
                                                      : kSuffixeNonValide.Vue());
  SignalerErreurLecture(etat, message);
  return false;
}

// The converted number is kept even when its range refuses it.
Verdict EntierDansPlage(std::string_view texte, std::int16_t& valeur, bool (*accepte)(std::int16_t)) {
  return Selon(LireEntier16(texte, valeur) && accepte(valeur));
}

Verdict CoordonneeAuMillimetre(std::string_view texte, double& coordonnee) {
  if (texte.size() != kLargeurAuMillimetre) return Verdict::PasAuMillimetre;
  return Selon(LireDecimal(texte, coordonnee));
}

struct ChoixNature {
  std::string_view texte;
  std::int32_t nature;
};

// A situation point ("6") is of nature 5; its text alone tells it apart.
constexpr ChoixNature kNatures[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 5}};

bool NatureDuTexte(std::string_view texte, std::int32_t& Nature) {
  for (const ChoixNature& choix : kNatures) {
    if (choix.texte == texte) {
      Nature = choix.nature;
      return true;
    }
  }
  return false;
}

}  // namespace

bool LireCommunePts(EtatGlobal& etat, std::string_view ligne, std::int16_t& Commune) {
  return LireChampPts(etat, ligne, kCommune, [&](std::string_view t) {
    return EntierDansPlage(t, Commune, [](std::int16_t v) { return v >= 1 && v <= 400; });
  });
}

bool LirePlanPts(EtatGlobal& etat, std::string_view ligne, std::int16_t& Plan) {
  return LireChampPts(etat, ligne, kPlan, [&](std::string_view t) {
    return EntierDansPlage(t, Plan, [](std::int16_t v) { return v >= 0 && v <= 2999; });
  });
}

bool LireNumeroPointPts(EtatGlobal& etat, std::string_view ligne, std::string& NumeroPoint) {
  return LireChampPts(etat, ligne, kNumeroPoint, [&](std::string_view t) {
    NumeroPoint.assign(t);
    return Selon(EstNombre(t));
  });
}

bool LireNaturePts(EtatGlobal& etat, std::string_view ligne, std::int32_t& Nature,
                   std::string& TexteNature) {
  return LireChampPts(etat, ligne, kNature, [&](std::string_view t) {
    TexteNature.assign(t);
    return Selon(NatureDuTexte(t, Nature));
  });
}

bool LireValeurPts(EtatGlobal& etat, std::string_view ligne, std::int16_t& Valeur) {
  return LireChampPts(etat, ligne, kValeur,
                      [&](std::string_view t) { return EntierDansPlage(t, Valeur, EstCodeValeurValide); });
}

bool LireCoordYPts(EtatGlobal& etat, std::string_view ligne, double& CoordY) {
  return LireChampPts(etat, ligne, kCoordY,
                      [&](std::string_view t) { return CoordonneeAuMillimetre(t, CoordY); });
}

bool LireCoordXPts(EtatGlobal& etat, std::string_view ligne, double& CoordX) {
  return LireChampPts(etat, ligne, kCoordX,
                      [&](std::string_view t) { return CoordonneeAuMillimetre(t, CoordX); });
}

bool LireAltitudePts(EtatGlobal& etat, std::string_view ligne, double& Altitude) {
  return LireChampPts(etat, ligne, kAltitude, [&](std::string_view t) {
    if (!t.empty()) return Selon(LireDecimal(t, Altitude));
    Altitude = 0.0;
    return Verdict::Accepte;
  });
}

bool LireCommentairePts(EtatGlobal&, std::string_view ligne, std::string& Commentaire) {
  Commentaire.assign(Fenetre(ligne, kColonneCommentaire, kLargeurCommentaire));
  return true;
}

void DeterminerThemePts(std::int16_t Valeur, std::string_view TexteNature, std::int16_t Commune,
                        std::int32_t ThemeSituation, EnregPoint& point) {
  const int chiffreFinal = Valeur % 10;
  if (Commune == kCommunePointsFixes) point.Theme = kThemePF;
  else if (TexteNature == kNatureSituation) point.Theme = ThemeSituation;
  else if (chiffreFinal == 1 || chiffreFinal == 2) point.Theme = kThemePF;
  else point.Theme = kThemeBF;
}

bool LireLignePts(EtatGlobal& etat, std::string_view ligne, std::int32_t ThemeSituation,
                  EnregPoint& point) {
  std::string texteNature;
  // `&` rather than `&&`: every reader runs, so that every fault of the line is logged.
  bool lu = LireCommunePts(etat, ligne, point.Commune);
  lu &= LirePlanPts(etat, ligne, point.Plan);
  lu &= LireNumeroPointPts(etat, ligne, point.NumeroPoint);
  lu &= LireNaturePts(etat, ligne, point.Nature, texteNature);
  lu &= LireValeurPts(etat, ligne, point.Valeur);
  lu &= LireCoordYPts(etat, ligne, point.CoordY);
  lu &= LireCoordXPts(etat, ligne, point.CoordX);
  lu &= LireAltitudePts(etat, ligne, point.Altitude);
  lu &= LireCommentairePts(etat, ligne, point.Commentaire);
  if (!lu) {
    EcrireLigneLog(etat, ligne);
    return false;
  }
  DeterminerThemePts(point.Valeur, texteNature, point.Commune, ThemeSituation, point);
  return true;
}

}  // namespace morvalis
