// Every DC reader is one row (window, trimming, message prefix) and a check that converts and
// stores; a check answers why it refuses, since a coordinate has two ways to be wrong.
#include "exchange/FormatPts.h"

#include "nombres/ColonnesClassees.h"
#include "nombres/FormesUsuelles.h"
#include "points/LectureChamp.h"
#include "points/NombresSource.h"
#include "state/JournalLignes.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kSuffixePasAuMillimetre{"' doit être au millimètre"};

using P = Preparation;
// A number's field in the window the .ptv writer copies it from.
constexpr Champ ChampDuNombre(FenetreNombre fenetre, Preparation preparation,
                              std::string_view prefixe) {
  return {fenetre.premiereColonne, fenetre.largeur, preparation, prefixe};
}
constexpr Champ kCommune = ChampDuNombre(kNombresDC.commune, P::Inchangee, kPrefixeCommune);
constexpr Champ kPlan = ChampDuNombre(kNombresDC.plan, P::Inchangee, kPrefixePlan);
constexpr Champ kNumeroPoint{14, 4, P::Inchangee, kPrefixeNumeroPoint};
constexpr Champ kNature{19, 2, P::Rognee, kPrefixeNature};
constexpr Champ kValeur{22, 2, P::Inchangee, kPrefixeValeur};
constexpr Champ kCoordY = ChampDuNombre(kNombresDC.coordY, P::Rognee, kPrefixeCoordY);
constexpr Champ kCoordX = ChampDuNombre(kNombresDC.coordX, P::Rognee, kPrefixeCoordX);
constexpr Champ kAltitude = ChampDuNombre(kNombresDC.altitude, P::Rognee, kPrefixeAltitude);
static_assert(kAltitude.largeur <= 8, "one word");
constexpr std::size_t kColonneCommentaire = 69;
constexpr std::size_t kLargeurCommentaire = 5;

// Six integer digits, the point and three decimals fill the ten columns exactly.
constexpr std::size_t kLargeurAuMillimetre = 10;

constexpr std::int16_t kCommunePointsFixes = 400;
constexpr std::string_view kNatureSituation = "6";
constexpr std::int32_t kThemePF = 1;
constexpr std::int32_t kThemeBF = 6;

// The millimetre rule, on the trimmed window.
bool EstAuMillimetre(std::string_view texte) { return texte.size() == kLargeurAuMillimetre; }

// The end of the refusal message, or nothing when the coordinate is accepted.
std::string_view CoordonneeAuMillimetre(std::string_view texte, Metres& coordonnee) {
  if (!EstAuMillimetre(texte)) return kSuffixePasAuMillimetre;
  double valeur = 0.0;
  if (!LireDecimal(texte, valeur)) return kNonValide;
  coordonnee = valeur;
  return {};
}

// The shortest line the usual reader takes: it ends after X.
constexpr std::size_t kFinCoordX = 44;

const char* Colonnes(std::string_view ligne, const Champ& champ) {
  return ligne.data() + champ.premiereColonne - 1;
}

// Inlined, so that the window's width is a constant where it is read.
[[gnu::always_inline]] inline bool EntierUsuelDuChamp(std::string_view ligne, const Champ& champ,
                                                      bool (*accepte)(std::int16_t),
                                                      std::int16_t& valeur) {
  return EntierUsuelAccepte(Colonnes(ligne, champ), champ.largeur, accepte, valeur);
}

// The usual shape fills the window: no blank at its start, a digit or the point at its end. The
// trimmed text is then the whole window, which the millimetre rule judges by its constant width.
bool CoordonneeUsuelle(std::string_view ligne, const Champ& champ, Metres& coordonnee) {
  const char* colonnes = Colonnes(ligne, champ);
  return colonnes[0] != ' ' && EstAuMillimetre({colonnes, champ.largeur}) &&
         DecimalUsuel(colonnes, champ.largeur, coordonnee);
}

// A situation point ("6") is of nature 5; its text alone tells it apart.
constexpr Choix kNatures[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 5}};
// The nature in its usual shape, a blank then its digit, read as its field reader reads it:
// trimmed, a blank and a character are that character.
static_assert(kNature.preparation == P::Rognee);
constexpr ChoixParOctet kNaturesUsuelles{kNature.preparation, kNatures};

// The line in the shape the writers leave, its windows checked at once on its classed columns:
// the commune, the plan and the point number blanks then digits (or any other number, for the
// point number), Y and X filling their windows, the altitude blank or written.
static_assert(Indice(kAltitude) + kAltitude.largeur <= kColonnesClassees);
constexpr FormeColonnes kFormePts =
    FormeColonnes()
        .Entier(Indice(kCommune), kCommune.largeur)
        .Entier(Indice(kPlan), kPlan.largeur)
        .DecimalPlein<3>(Indice(kCoordY), kCoordY.largeur)
        .DecimalPlein<3>(Indice(kCoordX), kCoordX.largeur);
constexpr FormeAvecNombre kFormePtsSansAltitude{kFormePts, Indice(kNumeroPoint),
                                                kNumeroPoint.largeur};
constexpr FormeColonnes kFormePtsEtAltitude =
    kFormePts.Decimal<3>(Indice(kAltitude), kAltitude.largeur);
constexpr FormeAvecNombre kFormePtsAltitude{kFormePtsEtAltitude, Indice(kNumeroPoint),
                                            kNumeroPoint.largeur};
// A filled window's trimmed text is the whole window, which the millimetre rule judges.
static_assert(kCoordY.largeur == kLargeurAuMillimetre && kCoordX.largeur == kLargeurAuMillimetre);

// The commune and the plan fill the first seven columns: one word, whose number is the
// commune's times 10^4 plus the plan's.
static_assert(kCommune.premiereColonne == 1 && kPlan.premiereColonne == 4 && kPlan.largeur == 4);
bool LireCommuneEtPlanEcrits(std::string_view ligne, EnregPoint& point) {
  const std::uint64_t communeEtPlan =
      ValeurDeHuitChiffres(MotAligneADroite(ligne.data(), 7) & (kChaqueOctet * 0x0F));
  const auto commune = static_cast<std::int16_t>(communeEtPlan / 10000);
  const auto plan = static_cast<std::int16_t>(communeEtPlan % 10000);
  if (!EstCommuneValide(commune) || !EstPlanValide(plan)) return false;
  point.Commune = commune;
  point.Plan = plan;
  return true;
}

// Inlined into the usual reading, which tries it first.
[[gnu::always_inline]] inline bool LigneEcrite(std::string_view ligne, std::int32_t ThemeSituation,
                                               EnregPoint& point) {
  if (ligne.size() < kFinCoordX) return false;
  const ColonnesClassees classes = ClasserLigne(ligne);
  constexpr std::uint64_t kFenetreAltitude =
      MasqueColonnes(Indice(kAltitude), kAltitude.largeur);
  const bool sansAltitude = (classes.blancs & kFenetreAltitude) == kFenetreAltitude;
  const char* nature = Colonnes(ligne, kNature);
  if (!(sansAltitude ? kFormePtsSansAltitude : kFormePtsAltitude).Accepte(ligne.data(), classes) ||
      !LireCommuneEtPlanEcrits(ligne, point) || nature[0] != ' ' ||
      !kNaturesUsuelles.Lire(nature[1], point.Nature) ||
      !EntierUsuelDuChamp(ligne, kValeur, EstCodeValeurValide, point.Valeur))
    return false;
  // A number as it stands: only checked, with the line's shape, never converted.
  point.NumeroPoint.assign({Colonnes(ligne, kNumeroPoint), kNumeroPoint.largeur});
  point.CoordY = ValeurDecimaleEcrite<3>(Colonnes(ligne, kCoordY), kCoordY.largeur);
  point.CoordX = ValeurDecimaleEcrite<3>(Colonnes(ligne, kCoordX), kCoordX.largeur);
  point.Altitude = sansAltitude
                       ? Metres()
                       : ValeurDecimaleEcrite<3>(Colonnes(ligne, kAltitude), kAltitude.largeur);
  point.NombresCommeEcrits =
      (sansAltitude ? kFormePts : kFormePtsEtAltitude).SansZeroEnTete(classes);
  point.Commentaire.assign(Fenetre(ligne, kColonneCommentaire, kLargeurCommentaire));
  DeterminerThemePts(point.Valeur, std::string_view(nature + 1, 1), point.Commune, ThemeSituation,
                     point);
  return true;
}

// The usual lines that the whole-line check leaves, field by field: out of line, for they are few.
[[gnu::noinline]] bool LireChampsUsuels(std::string_view ligne, std::int32_t ThemeSituation,
                                        EnregPoint& point) {
  point.NombresCommeEcrits = false;
  if (ligne.size() < kFinCoordX) return false;
  if (!EntierUsuelDuChamp(ligne, kCommune, EstCommuneValide, point.Commune)) return false;
  if (!EntierUsuelDuChamp(ligne, kPlan, EstPlanValide, point.Plan)) return false;
  if (!NumeroUsuel({Colonnes(ligne, kNumeroPoint), kNumeroPoint.largeur}, point.NumeroPoint))
    return false;
  const char* nature = Colonnes(ligne, kNature);
  if (nature[0] != ' ' || !kNaturesUsuelles.Lire(nature[1], point.Nature)) return false;
  if (!EntierUsuelDuChamp(ligne, kValeur, EstCodeValeurValide, point.Valeur)) return false;
  if (!CoordonneeUsuelle(ligne, kCoordY, point.CoordY)) return false;
  if (!CoordonneeUsuelle(ligne, kCoordX, point.CoordX)) return false;
  if (!AltitudeUsuelle(ligne, kAltitude, point.Altitude)) return false;
  point.Commentaire.assign(Fenetre(ligne, kColonneCommentaire, kLargeurCommentaire));
  DeterminerThemePts(point.Valeur, std::string_view(nature + 1, 1), point.Commune, ThemeSituation,
                     point);
  return true;
}

}  // namespace

bool LireCommunePts(JournalLignes& journal, std::string_view ligne, std::int16_t& Commune) {
  return LireEntierDansPlage(journal, ligne, kCommune, Commune, EstCommuneValide);
}

bool LirePlanPts(JournalLignes& journal, std::string_view ligne, std::int16_t& Plan) {
  return LireEntierDansPlage(journal, ligne, kPlan, Plan, EstPlanValide);
}

bool LireNumeroPointPts(JournalLignes& journal, std::string_view ligne,
                        TexteNumeroPoint& NumeroPoint) {
  return LireNumero(journal, ligne, kNumeroPoint, NumeroPoint);
}

bool LireNaturePts(JournalLignes& journal, std::string_view ligne, std::int32_t& Nature,
                   TexteFixe<2>& TexteNature) {
  return LireChamp(journal, ligne, kNature, [&](std::string_view t) {
    TexteNature.assign(t);
    return Choisir(t, kNatures, Nature);
  });
}

bool LireValeurPts(JournalLignes& journal, std::string_view ligne, std::int16_t& Valeur) {
  return LireEntierDansPlage(journal, ligne, kValeur, Valeur, EstCodeValeurValide);
}

bool LireCoordYPts(JournalLignes& journal, std::string_view ligne, Metres& CoordY) {
  return LireChamp(journal, ligne, kCoordY,
                   [&](std::string_view t) { return CoordonneeAuMillimetre(t, CoordY); });
}

bool LireCoordXPts(JournalLignes& journal, std::string_view ligne, Metres& CoordX) {
  return LireChamp(journal, ligne, kCoordX,
                   [&](std::string_view t) { return CoordonneeAuMillimetre(t, CoordX); });
}

bool LireAltitudePts(JournalLignes& journal, std::string_view ligne, Metres& Altitude) {
  return LireAltitudeOuAucune(journal, ligne, kAltitude, Altitude);
}

bool LireCommentairePts(JournalLignes&, std::string_view ligne, TexteCommentaire& Commentaire) {
  Commentaire.assign(Fenetre(ligne, kColonneCommentaire, kLargeurCommentaire));
  return true;
}

void DeterminerThemePts(std::int16_t Valeur, std::string_view TexteNature, std::int16_t Commune,
                        std::int32_t ThemeSituation, EnregPoint& point) {
  const int chiffreFinal = Valeur % 10;
  if (Commune == kCommunePointsFixes)
    point.Theme = kThemePF;
  else if (TexteNature == kNatureSituation)
    point.Theme = ThemeSituation;
  else if (chiffreFinal == 1 || chiffreFinal == 2)
    point.Theme = kThemePF;
  else
    point.Theme = kThemeBF;
}

bool LireLignePtsEcrite(std::string_view ligne, std::int32_t ThemeSituation, EnregPoint& point) {
  return LigneEcrite(ligne, ThemeSituation, point);
}

bool LireLignePtsUsuelle(std::string_view ligne, std::int32_t ThemeSituation, EnregPoint& point) {
  return LigneEcrite(ligne, ThemeSituation, point) ||
         LireChampsUsuels(ligne, ThemeSituation, point);
}

bool LireLignePtsChampParChamp(JournalLignes& journal, std::string_view ligne,
                               std::int32_t ThemeSituation, EnregPoint& point) {
  TexteFixe<2> texteNature;
  point.NombresCommeEcrits = false;
  // `&` rather than `&&`: every reader runs, so that every fault of the line is logged.
  bool lu = LireCommunePts(journal, ligne, point.Commune);
  lu &= LirePlanPts(journal, ligne, point.Plan);
  lu &= LireNumeroPointPts(journal, ligne, point.NumeroPoint);
  lu &= LireNaturePts(journal, ligne, point.Nature, texteNature);
  lu &= LireValeurPts(journal, ligne, point.Valeur);
  lu &= LireCoordYPts(journal, ligne, point.CoordY);
  lu &= LireCoordXPts(journal, ligne, point.CoordX);
  lu &= LireAltitudePts(journal, ligne, point.Altitude);
  lu &= LireCommentairePts(journal, ligne, point.Commentaire);
  if (!lu) {
    EcrireLigneLog(journal, ligne);
    return false;
  }
  DeterminerThemePts(point.Valeur, texteNature, point.Commune, ThemeSituation, point);
  return true;
}

bool LireLignePts(JournalLignes& journal, std::string_view ligne, std::int32_t ThemeSituation,
                  EnregPoint& point) {
  return LireLignePtsUsuelle(ligne, ThemeSituation, point) ||
         LireLignePtsChampParChamp(journal, ligne, ThemeSituation, point);
}

bool LirePtsUsuelle(std::string_view ligne, const OptionsConversion& options, EnregPoint& point) {
  return LireLignePtsUsuelle(ligne, options.ThemeSituation, point);
}

bool LirePtsChampParChamp(JournalLignes& journal, std::string_view ligne,
                          const OptionsConversion& options, EnregPoint& point) {
  return LireLignePtsChampParChamp(journal, ligne, options.ThemeSituation, point);
}

}  // namespace morvalis
