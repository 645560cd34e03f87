// Every reader is one row: its window, how the window is prepared, the message prefix of a
// refusal, and the check that converts and stores.
#include "points/LecteursChamps.h"

#include <array>

#include "nombres/ColonnesClassees.h"
#include "nombres/FormesUsuelles.h"
#include "points/ColonnesCommunes.h"
#include "points/EcrivainsChamps.h"
#include "points/EnregPoint.h"
#include "points/LectureChamp.h"
#include "points/Themes.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kPrefixeTheme{"Le numéro de thème: '"};
constexpr TexteAnsi kPrefixeFichePFP3{"La fiche PFP3: '"};
constexpr TexteAnsi kPrefixeFiabilite{"La fiabilite: '"};
constexpr TexteAnsi kPrefixeFiabPlan{"La fiabilite planimétrique: '"};
constexpr TexteAnsi kPrefixePrecPlan{"La précision planimétrique: '"};
constexpr TexteAnsi kPrefixeFiabAlt{"La fiabilite altimétrique: '"};
constexpr TexteAnsi kPrefixePrecAlt{"La précision altimétrique: '"};

using P = Preparation;
namespace C = colonnes_communes;  // the columns the writers use too
constexpr Champ kTheme{C::kTheme, 2, P::Rognee, kPrefixeTheme};
constexpr Champ kCommune{C::kCommune, 4, P::Inchangee, kPrefixeCommune};
constexpr Champ kPlan{C::kPlan, 4, P::Inchangee, kPrefixePlan};
constexpr Champ kNumeroPoint{C::kNumeroPoint, 12, P::Inchangee, kPrefixeNumeroPoint};
constexpr Champ kNature{C::kNature, 2, P::Rognee, kPrefixeNature};
constexpr Champ kFichePFP3{C::kFichePFP3, 1, P::Rognee, kPrefixeFichePFP3};
constexpr Champ kFiabilite{26, 1, P::Majuscules, kPrefixeFiabilite};
constexpr Champ kFiabPlan{26, 1, P::Majuscules, kPrefixeFiabPlan};
constexpr Champ kPrecPlan{27, 5, P::Inchangee, kPrefixePrecPlan};
constexpr Champ kValeur{28, 2, P::Inchangee, kPrefixeValeur};
constexpr Champ kCoordY{C::kCoordY, kLargeurCoordonnee, P::Inchangee, kPrefixeCoordY};
constexpr Champ kCoordX{C::kCoordX, kLargeurCoordonnee, P::Inchangee, kPrefixeCoordX};
constexpr Champ kAltitude{C::kAltitude, 8, P::Rognee, kPrefixeAltitude};
static_assert(kAltitude.largeur <= 8, "one word");
constexpr Champ kFiabAlt{66, 1, P::Majuscules, kPrefixeFiabAlt};
constexpr Champ kPrecAlt{67, 5, P::Inchangee, kPrefixePrecAlt};
constexpr std::size_t kColonneCommentaire = C::kCommentaire;
constexpr std::size_t kLargeurCommentaire = 12;
constexpr std::size_t kColonneTypePoint = 86;
constexpr std::size_t kLargeurTypePoint = 2;

constexpr Choix kNatures[] = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}, {"6", 6}};
constexpr Choix kFiches[] = {{"O", 1}, {"N", 2}, {"", 3}};
constexpr Choix kFiabilites[] = {{"R", 3}};
constexpr Choix kOuiNon[] = {{"O", 1}, {"N", 2}};

// The one-column fields, and the nature in its usual shape (a blank, then its digit), read as
// their field readers read them: trimmed, a blank and a character are that character.
static_assert(kNature.preparation == P::Rognee);
constexpr ChoixParOctet kNaturesUsuelles{kNature.preparation, kNatures};
constexpr ChoixParOctet kFichesUsuelles{kFichePFP3.preparation, kFiches};
constexpr ChoixParOctet kFiabilitesUsuelles{kFiabilite.preparation, kFiabilites};
static_assert(kFiabPlan.preparation == kFiabAlt.preparation);
constexpr ChoixParOctet kOuiNonUsuels{kFiabPlan.preparation, kOuiNon};

// The two-digit topics that a line may carry, by their number.
constexpr std::array<bool, 100> kThemeLu = [] {
  std::array<bool, 100> lu{};
  for (const std::int32_t theme : kThemesEcrits)
    if (theme != kThemeNonLu) lu[static_cast<std::size_t>(theme)] = true;
  return lu;
}();

// A number below 100 naming a topic of the list.
bool ThemeDuCode(std::int32_t code, std::int32_t& theme) {
  if (!kThemeLu[static_cast<std::size_t>(code)]) return false;
  theme = code;
  return true;
}

// One or two digits naming a topic of the list ("1" and "01" alike), or nothing for 10.
bool ThemeDuTexte(std::string_view texte, std::int32_t& theme) {
  if (texte.empty()) {
    theme = kThemeVide;
    return true;
  }
  std::int32_t code = 0;
  if (texte.size() > 2) return false;
  for (const char c : texte) {
    if (!EstChiffreAscii(c)) return false;
    code = code * 10 + (c - '0');
  }
  return ThemeDuCode(code, theme);
}

std::string_view FenetreCommentaire(std::string_view ligne) {
  return Fenetre(ligne, kColonneCommentaire, kLargeurCommentaire);
}

std::string_view FenetreTypePoint(std::string_view ligne) {
  return Fenetre(ligne, kColonneTypePoint, kLargeurTypePoint);
}

// The columns of a field that the line holds whole.
const char* Colonnes(std::string_view ligne, const Champ& champ) {
  return ligne.data() + champ.premiereColonne - 1;
}

// Two digits, or two blanks: what the topic's field reader makes of them.
[[gnu::always_inline]] inline bool ThemeUsuel(const char* colonnes, std::int32_t& theme) {
  if (colonnes[0] == ' ' && colonnes[1] == ' ') return ThemeDuTexte({}, theme);
  if (!EstChiffreAscii(colonnes[0]) || !EstChiffreAscii(colonnes[1])) return false;
  return ThemeDuCode((colonnes[0] - '0') * 10 + (colonnes[1] - '0'), theme);
}

// Y and X, then the altitude, whose window is blank or complete.
[[gnu::always_inline]] inline bool LirePositionUsuelle(std::string_view ligne, EnregPoint& point) {
  return DecimalUsuel(Colonnes(ligne, kCoordY), kCoordY.largeur, point.CoordY) &&
         DecimalUsuel(Colonnes(ligne, kCoordX), kCoordX.largeur, point.CoordX) &&
         AltitudeUsuelle(ligne, kAltitude, point.Altitude);
}

// The commune and the plan fill columns 3 to 10 side by side: one word, whose number is the
// commune's times 10^4 plus the plan's.
static_assert(kCommune.largeur == 4 && kPlan.premiereColonne == kCommune.premiereColonne + 4 &&
              kPlan.largeur == 4);
bool CommuneEtPlanDansLeursPlages(std::uint64_t communeEtPlan, EnregPoint& point) {
  const auto commune = static_cast<std::int16_t>(communeEtPlan / 10000);
  const auto plan = static_cast<std::int16_t>(communeEtPlan % 10000);
  if (!EstCommuneValide(commune) || !EstPlanValide(plan)) return false;
  point.Commune = commune;
  point.Plan = plan;
  return true;
}

// The nature in its usual shape (a blank, then its digit) and the sheet.
[[gnu::always_inline]] inline bool NatureEtFicheUsuelles(std::string_view ligne, EnregPoint& point) {
  const char* nature = Colonnes(ligne, kNature);
  return nature[0] == ' ' && kNaturesUsuelles.Lire(nature[1], point.Nature) &&
         kFichesUsuelles.Lire(*Colonnes(ligne, kFichePFP3), point.FichePFP3);
}

// The readings of the lines whose first 64 columns are classed: the shape of every number
// window checked at once, the digits then converted unchecked.

static_assert(Indice(kAltitude) + kAltitude.largeur <= kColonnesClassees);

constexpr FormeColonnes kFormeCommune =
    FormeColonnes()
        .Entier(Indice(kCommune), kCommune.largeur)
        .Entier(Indice(kPlan), kPlan.largeur)
        .Decimal<3>(Indice(kCoordY), kCoordY.largeur)
        .Decimal<3>(Indice(kCoordX), kCoordX.largeur);
constexpr FormeColonnes kFormeAltitude =
    FormeColonnes().Decimal<3>(Indice(kAltitude), kAltitude.largeur);
constexpr FormeColonnes kFormePtp =
    kFormeCommune.Decimal<1>(Indice(kPrecPlan), kPrecPlan.largeur);
// With an altitude or without, whose window is then blank; the point number apart.
constexpr FormeAvecNombre AvecNumero(const FormeColonnes& forme) {
  return {forme, Indice(kNumeroPoint), kNumeroPoint.largeur};
}
constexpr FormeColonnes kFormeCommuneEtAltitude = kFormeCommune.Avec(kFormeAltitude);
constexpr FormeAvecNombre kFormePtvSansAltitude = AvecNumero(kFormeCommune);
constexpr FormeAvecNombre kFormePtvAltitude = AvecNumero(kFormeCommuneEtAltitude);
constexpr FormeAvecNombre kFormePtpSansAltitude = AvecNumero(kFormePtp);
constexpr FormeAvecNombre kFormePtpAltitude = AvecNumero(kFormePtp.Avec(kFormeAltitude));

bool EstSansAltitudeEcrite(const ColonnesClassees& classes) {
  constexpr std::uint64_t kFenetre = MasqueColonnes(Indice(kAltitude), kAltitude.largeur);
  return (classes.blancs & kFenetre) == kFenetre;
}

template <int Decimales>
[[gnu::always_inline]] inline NombreFixe<Decimales> DecimalEcrit(std::string_view ligne,
                                                                 const Champ& champ) {
  return ValeurDecimaleEcrite<Decimales>(Colonnes(ligne, champ), champ.largeur);
}

// Columns 1 to 25 of a line whose shape was accepted, as LireIdentiteUsuelle reads them.
[[gnu::always_inline]] inline bool LireIdentiteEcrite(std::string_view ligne, EnregPoint& point) {
  if (!ThemeUsuel(Colonnes(ligne, kTheme), point.Theme) ||
      !CommuneEtPlanDansLeursPlages(ValeurDesColonnes(Colonnes(ligne, kPlan) + kPlan.largeur, 8),
                                    point))
    return false;
  // A number as it stands: only checked, with the line's shape, never converted.
  point.NumeroPoint.assign({Colonnes(ligne, kNumeroPoint), kNumeroPoint.largeur});
  return NatureEtFicheUsuelles(ligne, point);
}

// Y, X and the altitude of a line whose shape was accepted.
[[gnu::always_inline]] inline void LirePositionEcrite(std::string_view ligne, bool sansAltitude,
                                                      EnregPoint& point) {
  point.CoordY = DecimalEcrit<3>(ligne, kCoordY);
  point.CoordX = DecimalEcrit<3>(ligne, kCoordX);
  point.Altitude = sansAltitude ? Metres() : DecimalEcrit<3>(ligne, kAltitude);
}

// On a line whose shape was accepted: whether its commune, plan, Y, X and altitude are the texts
// the writers give their values.
[[gnu::always_inline]] inline bool NombresCommeEcrits(const ColonnesClassees& classes,
                                                      bool sansAltitude) {
  return (sansAltitude ? kFormeCommune : kFormeCommuneEtAltitude).SansZeroEnTete(classes);
}

// A line that holds both windows whole, the usual case, has them copied in fixed lengths.
[[gnu::always_inline]] inline void CopierTextesDeLaLigne(std::string_view ligne,
                                                         EnregPoint& point) {
  if (ligne.size() >= kColonneTypePoint - 1 + kLargeurTypePoint) {
    point.Commentaire.assign({ligne.data() + kColonneCommentaire - 1, kLargeurCommentaire});
    point.TypePoint.assign({ligne.data() + kColonneTypePoint - 1, kLargeurTypePoint});
    return;
  }
  point.Commentaire.assign(FenetreCommentaire(ligne));
  point.TypePoint.assign(FenetreTypePoint(ligne));
}

}  // namespace

bool LireTheme(JournalLignes& journal, std::string_view ligne, std::int32_t& Theme) {
  return LireChamp(journal, ligne, kTheme,
                   [&](std::string_view t) { return ThemeDuTexte(t, Theme); });
}

bool LireCommune(JournalLignes& journal, std::string_view ligne, std::int16_t& Commune) {
  return LireEntierDansPlage(journal, ligne, kCommune, Commune, EstCommuneValide);
}

bool LirePlan(JournalLignes& journal, std::string_view ligne, std::int16_t& Plan) {
  return LireEntierDansPlage(journal, ligne, kPlan, Plan, EstPlanValide);
}

bool LireNumeroPoint(JournalLignes& journal, std::string_view ligne,
                     TexteNumeroPoint& NumeroPoint) {
  return LireNumero(journal, ligne, kNumeroPoint, NumeroPoint);
}

bool LireNature(JournalLignes& journal, std::string_view ligne, std::int32_t& Nature) {
  return LireChoix(journal, ligne, kNature, kNatures, Nature);
}

bool LireFichePFP3(JournalLignes& journal, std::string_view ligne, std::int32_t& FichePFP3) {
  return LireChoix(journal, ligne, kFichePFP3, kFiches, FichePFP3);
}

bool LireFiabilite(JournalLignes& journal, std::string_view ligne, std::int32_t& Fiabilite) {
  return LireChoix(journal, ligne, kFiabilite, kFiabilites, Fiabilite);
}

bool LireFiabPlan(JournalLignes& journal, std::string_view ligne, std::int32_t& FiabPlan) {
  return LireChoix(journal, ligne, kFiabPlan, kOuiNon, FiabPlan);
}

bool LirePrecPlan(JournalLignes& journal, std::string_view ligne, Precision& PrecPlan) {
  return LireNombre(journal, ligne, kPrecPlan, PrecPlan);
}

bool LireValeur(JournalLignes& journal, std::string_view ligne, std::int16_t& Valeur) {
  return LireEntierDansPlage(journal, ligne, kValeur, Valeur, EstCodeValeurValide);
}

bool LireCoordY(JournalLignes& journal, std::string_view ligne, Metres& CoordY) {
  return LireNombre(journal, ligne, kCoordY, CoordY);
}

bool LireCoordX(JournalLignes& journal, std::string_view ligne, Metres& CoordX) {
  return LireNombre(journal, ligne, kCoordX, CoordX);
}

bool LireAltitude(JournalLignes& journal, std::string_view ligne, Metres& Altitude) {
  return LireAltitudeOuAucune(journal, ligne, kAltitude, Altitude);
}

bool LireFiabAlt(JournalLignes& journal, std::string_view ligne, std::int32_t& FiabAlt,
                 Metres Altitude) {
  if (Altitude.EstNul()) {
    FiabAlt = kFiabAltSansAltitude;
    return true;
  }
  return LireChoix(journal, ligne, kFiabAlt, kOuiNon, FiabAlt);
}

bool LirePrecAlt(JournalLignes& journal, std::string_view ligne, Precision& PrecAlt,
                 Metres Altitude) {
  if (Altitude.EstNul()) {
    PrecAlt = kPrecAltSansAltitude;
    return true;
  }
  return LireNombre(journal, ligne, kPrecAlt, PrecAlt);
}

bool LireCommentaire(JournalLignes&, std::string_view ligne, TexteCommentaire& Commentaire) {
  Commentaire.assign(FenetreCommentaire(ligne));
  return true;
}

bool LireTypePoint(JournalLignes&, std::string_view ligne, TexteTypePoint& TypePoint) {
  TypePoint.assign(FenetreTypePoint(ligne));
  return true;
}

// `&` rather than `&&` in the groups and the line readers: every reader runs, so that every
// fault of the line is logged.
bool LireIdentite(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  bool lu = LireTheme(journal, ligne, point.Theme);
  lu &= LireCommune(journal, ligne, point.Commune);
  lu &= LirePlan(journal, ligne, point.Plan);
  lu &= LireNumeroPoint(journal, ligne, point.NumeroPoint);
  lu &= LireNature(journal, ligne, point.Nature);
  lu &= LireFichePFP3(journal, ligne, point.FichePFP3);
  return lu;
}

bool LirePosition(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  bool lu = LireCoordY(journal, ligne, point.CoordY);
  lu &= LireCoordX(journal, ligne, point.CoordX);
  lu &= LireAltitude(journal, ligne, point.Altitude);
  return lu;
}

bool LireTextes(JournalLignes& journal, std::string_view ligne, EnregPoint& point) {
  bool lu = LireCommentaire(journal, ligne, point.Commentaire);
  lu &= LireTypePoint(journal, ligne, point.TypePoint);
  return lu;
}

bool LireMesuresPtvUsuelles(std::string_view ligne, EnregPoint& point) {
  return kFiabilitesUsuelles.Lire(*Colonnes(ligne, kFiabilite), point.Fiabilite) &&
         EntierUsuelAccepte(Colonnes(ligne, kValeur), kValeur.largeur, EstCodeValeurValide,
                            point.Valeur) &&
         LirePositionUsuelle(ligne, point);
}

// The altimetric pair, read against the altitude just read; set without looking at its columns
// when there is no altitude.
[[gnu::always_inline]] inline bool LireAltimetrieUsuelle(std::string_view ligne,
                                                         EnregPoint& point) {
  if (point.Altitude.EstNul()) {
    point.FiabAlt = kFiabAltSansAltitude;
    point.PrecAlt = kPrecAltSansAltitude;
    return true;
  }
  return ligne.size() >= kPrecAlt.premiereColonne - 1 + kPrecAlt.largeur &&
         kOuiNonUsuels.Lire(*Colonnes(ligne, kFiabAlt), point.FiabAlt) &&
         DecimalUsuel(Colonnes(ligne, kPrecAlt), kPrecAlt.largeur, point.PrecAlt);
}

bool LireMesuresPtpUsuelles(std::string_view ligne, EnregPoint& point) {
  return kOuiNonUsuels.Lire(*Colonnes(ligne, kFiabPlan), point.FiabPlan) &&
         DecimalUsuel(Colonnes(ligne, kPrecPlan), kPrecPlan.largeur, point.PrecPlan) &&
         LirePositionUsuelle(ligne, point) && LireAltimetrieUsuelle(ligne, point);
}

bool LireIdentiteUsuelle(std::string_view ligne, EnregPoint& point) {
  if (!ThemeUsuel(Colonnes(ligne, kTheme), point.Theme)) return false;
  std::uint64_t communeEtPlan = 0;
  if (!DeuxFoisBlancsPuisChiffres(MotAligneADroite(Colonnes(ligne, kCommune), 8), communeEtPlan) ||
      !CommuneEtPlanDansLeursPlages(communeEtPlan, point))
    return false;
  if (!NumeroUsuel({Colonnes(ligne, kNumeroPoint), kNumeroPoint.largeur}, point.NumeroPoint))
    return false;
  return NatureEtFicheUsuelles(ligne, point);
}

// The altimetric precision of a line whose altitude was written: its written shape checked on the
// 16 columns classed from the altitude's first, when the line holds them, or its usual shape.
[[gnu::always_inline]] inline bool LireAltimetrieEcrite(std::string_view ligne,
                                                        EnregPoint& point) {
  constexpr std::size_t kDebut = Indice(kAltitude);
  constexpr std::size_t kFin = kDebut + 16;
  static_assert(Indice(kPrecAlt) + kPrecAlt.largeur <= kFin && Indice(kFiabAlt) >= kDebut);
  constexpr FormeColonnes kForme =
      FormeColonnes().Decimal<1>(Indice(kPrecAlt) - kDebut, kPrecAlt.largeur);
  if (point.Altitude.EstNul() || ligne.size() < kFin ||
      !kForme.Accepte(ClasserColonnes<1>(ligne.data() + kDebut)))
    return LireAltimetrieUsuelle(ligne, point);
  point.PrecAlt = DecimalEcrit<1>(ligne, kPrecAlt);
  return kOuiNonUsuels.Lire(*Colonnes(ligne, kFiabAlt), point.FiabAlt);
}

bool LireLignePtvEcrite(std::string_view ligne, EnregPoint& point) {
  if (ligne.size() < C::kFinCoordX) return false;
  static_assert(Indice(kCoordX) + kCoordX.largeur == C::kFinCoordX);
  const ColonnesClassees classes = ClasserLigne(ligne);
  const bool sansAltitude = EstSansAltitudeEcrite(classes);
  if (!(sansAltitude ? kFormePtvSansAltitude : kFormePtvAltitude).Accepte(ligne.data(), classes) ||
      !LireIdentiteEcrite(ligne, point) ||
      !kFiabilitesUsuelles.Lire(*Colonnes(ligne, kFiabilite), point.Fiabilite) ||
      !EntierUsuelAccepte(Colonnes(ligne, kValeur), kValeur.largeur, EstCodeValeurValide,
                          point.Valeur))
    return false;
  LirePositionEcrite(ligne, sansAltitude, point);
  point.NombresCommeEcrits = NombresCommeEcrits(classes, sansAltitude);
  CopierTextesDeLaLigne(ligne, point);
  return true;
}

bool LireLignePtpEcrite(std::string_view ligne, EnregPoint& point) {
  if (ligne.size() < C::kFinCoordX) return false;
  static_assert(Indice(kCoordX) + kCoordX.largeur == C::kFinCoordX);
  const ColonnesClassees classes = ClasserLigne(ligne);
  const bool sansAltitude = EstSansAltitudeEcrite(classes);
  if (!(sansAltitude ? kFormePtpSansAltitude : kFormePtpAltitude).Accepte(ligne.data(), classes) ||
      !LireIdentiteEcrite(ligne, point) ||
      !kOuiNonUsuels.Lire(*Colonnes(ligne, kFiabPlan), point.FiabPlan))
    return false;
  point.PrecPlan = DecimalEcrit<1>(ligne, kPrecPlan);
  LirePositionEcrite(ligne, sansAltitude, point);
  if (!LireAltimetrieEcrite(ligne, point)) return false;
  point.NombresCommeEcrits = NombresCommeEcrits(classes, sansAltitude);
  CopierTextesDeLaLigne(ligne, point);
  return true;
}

void CopierTextes(std::string_view ligne, EnregPoint& point) {
  CopierTextesDeLaLigne(ligne, point);
}


}  // namespace morvalis
