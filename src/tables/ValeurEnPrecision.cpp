// A Valeur looked up in the table of its topic's group and written as the four .ptp texts.
#include "tables/ValeurEnPrecision.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

#include "io/Windows1252.h"
#include "nombres/MotifsNombres.h"
#include "state/JournalLignes.h"
#include "tables/GroupesThemes.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kThemeNonSupporte{
    "Problème lors de l'écriture des champs PrecPlan et FiabPlan: thème non supporté"};
constexpr TexteAnsi kAucunesPrecFiab{"Aucunes PrecPlan, FiabPlan définies pour cette valeur"};
constexpr TexteAnsi kAucunesPrecFiabPF{
    "Aucunes PrecPlan, FiabPlan, PrecAlt, FiabAlt définies pour cette valeur"};

// From this Valeur up the precision depends on the scale.
constexpr std::int16_t kPremiereValeurAEchelle = 59;
constexpr std::size_t kNbColonnes = std::tuple_size_v<decltype(EnregValeur::PrecPlan)>;

// An index into `taille` elements, or nothing outside them.
std::optional<std::size_t> Indice(int valeur, std::size_t taille) {
  if (valeur < 0 || static_cast<std::size_t>(valeur) >= taille) return std::nullopt;
  return static_cast<std::size_t>(valeur);
}

// The entry of a Valeur and its precision at the scale; nothing where the table defines none,
// an index or a column that the table does not have included.
struct ValeurDefinie {
  const EnregValeur& entree;
  Precision PrecPlan;
};

std::optional<ValeurDefinie> ChercherValeur(const TableValeurs& table, std::int16_t Valeur,
                                            std::int16_t CodeEchelle) {
  const std::optional<std::size_t> ligne = Indice(Valeur, table.size());
  const std::optional<std::size_t> colonne =
      Indice(Valeur >= kPremiereValeurAEchelle ? CodeEchelle : 0, kNbColonnes);
  if (!ligne || !colonne) return std::nullopt;
  const EnregValeur& entree = table[*ligne];
  const Precision precision = entree.PrecPlan[*colonne];
  if (EstNonDefinie(precision)) return std::nullopt;
  return ValeurDefinie{entree, precision};
}

// Every stored precision has one decimal and at most three whole digits, so it always fits.
void EcrirePrecision(char* colonnes, Precision precision) {
  EcrireDecimal(colonnes, kLargeurPrecision, precision);
}

char LettreFiabilite(bool fiable) { return fiable ? 'O' : 'N'; }

// The altimetric texts of a Valeur that defines none.
void EcrireSansAltimetrie(char* PrecAlt, char* FiabAlt) {
  std::memset(PrecAlt, ' ', kLargeurPrecision);
  *FiabAlt = ' ';
}

// The planimetric pair, the part common to the three tables: the entry it was read from, or
// nothing once the undefined Valeur is logged.
const EnregValeur* EcrirePrecFiabPlan(JournalLignes& journal, const TableValeurs& table,
                                      std::string_view messageNonDefinie, char* PrecPlan,
                                      char* FiabPlan, std::int16_t Valeur,
                                      std::int16_t CodeEchelle) {
  const std::optional<ValeurDefinie> trouvee = ChercherValeur(table, Valeur, CodeEchelle);
  if (!trouvee) {
    SignalerErreurEcriture(journal, messageNonDefinie);
    return nullptr;
  }
  EcrirePrecision(PrecPlan, trouvee->PrecPlan);
  *FiabPlan = LettreFiabilite(trouvee->entree.FiabPlan);
  return &trouvee->entree;
}

bool EcrirePrecFiabPF(JournalLignes& journal, char* PrecPlan, char* FiabPlan, char* PrecAlt,
                      char* FiabAlt, std::int16_t Valeur, std::int16_t CodeEchelle) {
  const EnregValeur* entree =
      EcrirePrecFiabPlan(journal, journal.Tables().TableValeursPF, kAucunesPrecFiabPF, PrecPlan,
                         FiabPlan, Valeur, CodeEchelle);
  if (!entree) return false;
  if (EstNonDefinie(entree->PrecAlt)) {
    EcrireSansAltimetrie(PrecAlt, FiabAlt);
  } else {
    EcrirePrecision(PrecAlt, entree->PrecAlt);
    *FiabAlt = LettreFiabilite(entree->FiabAlt);
  }
  return true;
}

// The BF and CS/OD look-up. These tables hold no altimetry: its texts are blank whether the Valeur
// is found or not.
bool EcrirePrecFiabBFCSOD(JournalLignes& journal, const TableValeurs& table, char* PrecPlan,
                          char* FiabPlan, char* PrecAlt, char* FiabAlt, std::int16_t Valeur,
                          std::int16_t CodeEchelle) {
  const bool ecrit = EcrirePrecFiabPlan(journal, table, kAucunesPrecFiab, PrecPlan, FiabPlan,
                                        Valeur, CodeEchelle) != nullptr;
  EcrireSansAltimetrie(PrecAlt, FiabAlt);
  return ecrit;
}

}  // namespace

// Called for every line: the look-up and the writing of the texts are inlined into it.
[[gnu::flatten]] bool EcrireChampsPrecFiab(JournalLignes& journal, char* PrecPlan, char* FiabPlan,
                                           char* PrecAlt, char* FiabAlt, std::int32_t Theme,
                                           std::int16_t Valeur, std::int16_t CodeEchelle) {
  switch (GroupeVersPrecisions(Theme)) {
    case GroupeValeurs::PF:
      return EcrirePrecFiabPF(journal, PrecPlan, FiabPlan, PrecAlt, FiabAlt, Valeur, CodeEchelle);
    case GroupeValeurs::BF:
      return EcrirePrecFiabBFCSOD(journal, journal.Tables().TableValeursBF, PrecPlan, FiabPlan,
                                  PrecAlt, FiabAlt, Valeur, CodeEchelle);
    case GroupeValeurs::CSOD:
      return EcrirePrecFiabBFCSOD(journal, journal.Tables().TableValeursCSOD, PrecPlan, FiabPlan,
                                  PrecAlt, FiabAlt, Valeur, CodeEchelle);
    case GroupeValeurs::Aucun: break;
  }
  SignalerErreurEcriture(journal, kThemeNonSupporte);
  return false;
}

}  // namespace morvalis
