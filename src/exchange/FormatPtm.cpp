// Codes become their TQ27 texts through small tables; widths are held, never cut, so that every
// line that is written has its fields in their columns.
#include "exchange/FormatPtm.h"

#include <array>
#include <cstring>

#include "io/Windows1252.h"
#include "nombres/Fenetres.h"
#include "nombres/HuitChiffres.h"
#include "nombres/MotifsNombres.h"
#include "points/EcrivainsChamps.h"
#include "points/NombresSource.h"
#include "state/JournalLignes.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kProblemeTheme{
    "Problème lors de l'écriture du thème, ce thème n'est pas supporté"};
constexpr TexteAnsi kProblemeCommune{"Problème lors de l'écriture du numéro de commune"};
constexpr TexteAnsi kProblemeNature{"Problème lors de l'écriture de la nature"};
constexpr TexteAnsi kProblemePrecFiab{
    "Problème lors de l'écriture des champs Precxxxx et Fiabxxxx"};

constexpr std::size_t kLargeurPrecision = 5;
constexpr std::int32_t kThemePF = 1;
constexpr std::int32_t kNatureSituation = 6;

// First columns, counted from 1, and the blanks between the fields.
constexpr std::size_t kTheme = 1;
constexpr std::size_t kCommunePlan = 4;
constexpr std::size_t kNumeroPoint = 17;
constexpr std::size_t kNature = 30;
constexpr std::size_t kFichePFP3 = 31;
constexpr std::size_t kDefiniExactement = 32;
constexpr std::size_t kAncienneBorneSpeciale = 33;
constexpr std::size_t kCoordY = 35;
constexpr std::size_t kCoordX = 47;
constexpr std::size_t kFiabPlan = 59;
constexpr std::size_t kPrecPlan = 60;
constexpr std::size_t kAltitude = 66;
constexpr std::size_t kFiabAlt = 75;
constexpr std::size_t kPrecAlt = 76;
constexpr std::size_t kBlancs[] = {3, 16, 29, 34, 46, 58, 65, 74};
// The line ends after PrecPlan without an altitude, after PrecAlt with one.
constexpr std::size_t kLongueurSansAltitude = 64;
constexpr std::size_t kLongueurAvecAltitude = 80;

struct TexteDuCode {
  std::int32_t code;
  std::string_view texte;
};

constexpr TexteDuCode kThemes[] = {{1, "PF"}, {2, "CS"}, {3, "OD"}, {6, "BF"}};
constexpr TexteDuCode kNatures[] = {{1, "0"}, {2, "2"}, {3, "5"}, {4, "4"}, {5, "6"}, {6, "6"}};

// The texts of `Largeur` characters indexed by their code, from 0 up to the largest code; a text
// beginning with a zero byte where a code has none.
template <std::size_t Largeur, std::size_t NbCodes>
using TextesParCode = std::array<std::array<char, Largeur>, NbCodes>;

template <std::size_t Largeur, std::size_t NbCodes, std::size_t N>
constexpr TextesParCode<Largeur, NbCodes> ParCode(const TexteDuCode (&table)[N]) {
  TextesParCode<Largeur, NbCodes> parCode{};
  for (const TexteDuCode& ligne : table)
    for (std::size_t i = 0; i < Largeur; ++i)
      parCode[static_cast<std::size_t>(ligne.code)][i] = ligne.texte.at(i);
  return parCode;
}

constexpr auto kThemesParCode = ParCode<2, 7>(kThemes);
constexpr auto kNaturesParCode = ParCode<1, 7>(kNatures);

template <std::size_t Largeur, std::size_t NbCodes>
bool Choisir(std::int32_t code, const TextesParCode<Largeur, NbCodes>& parCode, char* texte) {
  if (code < 0 || static_cast<std::size_t>(code) >= NbCodes) return false;
  const std::array<char, Largeur>& choisi = parCode[static_cast<std::size_t>(code)];
  if (choisi[0] == '\0') return false;
  std::memcpy(texte, choisi.data(), Largeur);
  return true;
}

bool Echec(JournalLignes& journal, std::string_view message) {
  SignalerErreurEcriture(journal, message);
  return false;
}

char DrapeauFiabilite(std::int32_t fiabilite) { return fiabilite == 1 ? '0' : '1'; }

}  // namespace

bool EcrireThemePtm(JournalLignes& journal, char* texte, std::int32_t Theme) {
  if (Choisir(Theme, kThemesParCode, texte)) return true;
  texte[0] = texte[1] = ' ';
  return Echec(journal, kProblemeTheme);
}

// Communes and plans that the readers accept always fill the twelve columns; anything else
// would push every later field out of its columns.
bool EcrireCommunePlanPtm(JournalLignes& journal, char* texte, std::int16_t Commune,
                          std::int16_t Plan) {
  if (Commune >= 0 && Commune <= 999 && Plan >= 0 && Plan <= 9999) {
    // The seven digits of both, zeros in front, in one word: "0" and the commune's three, then
    // the plan's four.
    const std::uint64_t chiffres = HuitChiffres(static_cast<std::uint64_t>(Commune) * 10000 +
                                                static_cast<std::uint64_t>(Plan)) |
                                   (kChaqueOctet * '0');
    std::memcpy(texte, "KX", 2);
    std::memcpy(texte + 2, &chiffres, 4);
    std::memcpy(texte + 6, "00", 2);
    const std::uint64_t chiffresPlan = chiffres >> 32;
    std::memcpy(texte + 8, &chiffresPlan, 4);
    return true;
  }
  std::memcpy(texte, "KX0", 3);
  const bool commune = EcrireEntier(texte + 3, 3, Commune, 3);
  std::memcpy(texte + 6, "00", 2);
  const bool plan = EcrireEntier(texte + 8, 4, Plan, 4);
  return (commune && plan) || Echec(journal, kProblemeCommune);
}

bool EcrireNaturePtm(JournalLignes& journal, char* texte, std::int32_t Nature) {
  return Choisir(Nature, kNaturesParCode, texte) || Echec(journal, kProblemeNature);
}

bool EcrireFichePFP3Ptm(JournalLignes&, char* texte, std::int32_t FichePFP3) {
  *texte = FichePFP3 == 1 ? '0' : '1';
  return true;
}

bool EcrireDefiniExactementPtm(JournalLignes&, char* texte, std::int32_t Theme,
                               std::int32_t Nature) {
  *texte = Theme == kThemePF ? ' ' : Nature == kNatureSituation ? '1' : '0';
  return true;
}

bool EcrireAncienneBorneSpecialePtm(JournalLignes&, char* texte, std::int32_t Theme) {
  *texte = Theme == kThemePF ? ' ' : '1';
  return true;
}

bool EcrirePrecFiabPtm(JournalLignes& journal, char* TextePrecPlan, char* TexteFiabPlan,
                       char* TextePrecAlt, char* TexteFiabAlt, Precision PrecPlan,
                       std::int32_t FiabPlan, Precision PrecAlt, std::int32_t FiabAlt) {
  const bool planEcrite = EcrireDecimal(TextePrecPlan, kLargeurPrecision, PrecPlan);
  *TexteFiabPlan = DrapeauFiabilite(FiabPlan);
  const bool altiEcrite = EcrireDecimal(TextePrecAlt, kLargeurPrecision, PrecAlt);
  *TexteFiabAlt = DrapeauFiabilite(FiabAlt);
  return (planEcrite && altiEcrite) || Echec(journal, kProblemePrecFiab);
}

namespace {

// "KX0", the commune's three digits, "00", the plan's four: the source's windows, in which the
// blanks in front are zeros here. False when the reader did not find them as written.
bool CopierCommunePlanPtm(const CopieNombres<kNombresPtpPtv>& copie, char* texte) {
  if (!copie.CommuneEnChiffres(texte + 2)) return false;
  std::memcpy(texte, "KX", 2);
  std::memcpy(texte + 6, "00", 2);
  return copie.PlanEnChiffres(texte + 8);
}

}  // namespace

// The line is filled for its eighty columns; without an altitude it keeps its first 64, the
// altimetric texts having been written and checked all the same. Its field writers, which it
// calls for every line, are inlined into it.
[[gnu::flatten]] bool EcrireLignePtm(JournalLignes& journal, std::string_view ligne,
                                     const EnregPoint& point, LigneCible& cible) {
  const ColonnesLigne c{cible.Reserver(kLongueurAvecAltitude)};
  const CopieNombres<kNombresPtpPtv> copie(ligne, point);
  // `&` rather than `&&`: every writer runs, so that every fault of the line is logged.
  bool ecrit = EcrireThemePtm(journal, c(kTheme), point.Theme);
  ecrit &= CopierCommunePlanPtm(copie, c(kCommunePlan)) ||
           EcrireCommunePlanPtm(journal, c(kCommunePlan), point.Commune, point.Plan);
  ecrit &= EcrireNumeroPoint(journal, c(kNumeroPoint), point.NumeroPoint);
  ecrit &= EcrireNaturePtm(journal, c(kNature), point.Nature);
  ecrit &= EcrireFichePFP3Ptm(journal, c(kFichePFP3), point.FichePFP3);
  ecrit &= EcrireDefiniExactementPtm(journal, c(kDefiniExactement), point.Theme, point.Nature);
  ecrit &= EcrireAncienneBorneSpecialePtm(journal, c(kAncienneBorneSpeciale), point.Theme);
  ecrit &= copie.CoordY(c(kCoordY)) || EcrireCoordY(journal, c(kCoordY), point.CoordY);
  ecrit &= copie.CoordX(c(kCoordX)) || EcrireCoordX(journal, c(kCoordX), point.CoordX);
  ecrit &= EcrirePrecFiabPtm(journal, c(kPrecPlan), c(kFiabPlan), c(kPrecAlt), c(kFiabAlt),
                             point.PrecPlan, point.FiabPlan, point.PrecAlt, point.FiabAlt);
  ecrit &= copie.Altitude(c(kAltitude)) || EcrireAltitude(journal, c(kAltitude), point.Altitude);
  // Unrolled, the loop is one store for each blank.
#pragma GCC unroll 8
  for (const std::size_t blanc : kBlancs) *c(blanc) = ' ';
  if (point.Altitude.EstNul()) cible.Raccourcir(kLongueurSansAltitude);
  if (!ecrit) EcrireLigneLog(journal, ligne);
  return ecrit;
}

}  // namespace morvalis
