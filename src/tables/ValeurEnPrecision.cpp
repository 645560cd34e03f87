// A Valeur looked up in the table of its topic's group and written as the four .ptp texts.
#include "tables/ValeurEnPrecision.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/EnregPoint.h"
#include "points/MotifsNombres.h"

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
constexpr std::size_t kLargeurPrecision = 5;
constexpr std::string_view kPrecisionAbsente = "     ";
constexpr std::string_view kFiabiliteAbsente = " ";

// An index into `taille` elements, or nothing outside them.
std::optional<std::size_t> Indice(int valeur, std::size_t taille) {
  if (valeur < 0 || static_cast<std::size_t>(valeur) >= taille) return std::nullopt;
  return static_cast<std::size_t>(valeur);
}

// The entry of a Valeur and its precision at the scale; nothing where the table defines none,
// an index or a column that the table does not have included.
struct ValeurDefinie {
  const EnregValeur& entree;
  double PrecPlan;
};

std::optional<ValeurDefinie> ChercherValeur(const TableValeurs& table, std::int16_t Valeur,
                                            std::int16_t CodeEchelle) {
  const std::optional<std::size_t> ligne = Indice(Valeur, table.size());
  const std::optional<std::size_t> colonne =
      Indice(Valeur >= kPremiereValeurAEchelle ? CodeEchelle : 0, kNbColonnes);
  if (!ligne || !colonne) return std::nullopt;
  const EnregValeur& entree = table[*ligne];
  const double precision = entree.PrecPlan[*colonne];
  if (precision == kNonDefini) return std::nullopt;
  return ValeurDefinie{entree, precision};
}

// Every stored precision has one decimal and at most three whole digits, so it always fits.
std::string TextePrecision(double precision) {
  std::string texte;
  AjouterDecimal(texte, precision, 1);
  AlignerADroite(texte, kLargeurPrecision);
  return texte;
}

std::string TexteFiabilite(bool fiable) { return fiable ? "O" : "N"; }

// The planimetric pair, the part common to the three tables: the entry it was read from, or
// nothing once the undefined Valeur is logged.
const EnregValeur* EcrirePrecFiabPlan(EtatGlobal& etat, const TableValeurs& table,
                                      std::string_view messageNonDefinie, std::string& PrecPlan,
                                      std::string& FiabPlan, std::int16_t Valeur,
                                      std::int16_t CodeEchelle) {
  const std::optional<ValeurDefinie> trouvee = ChercherValeur(table, Valeur, CodeEchelle);
  if (!trouvee) {
    SignalerErreurEcriture(etat, messageNonDefinie);
    return nullptr;
  }
  PrecPlan = TextePrecision(trouvee->PrecPlan);
  FiabPlan = TexteFiabilite(trouvee->entree.FiabPlan);
  return &trouvee->entree;
}

bool EcrirePrecFiabPF(EtatGlobal& etat, std::string& PrecPlan, std::string& FiabPlan,
                      std::string& PrecAlt, std::string& FiabAlt, std::int16_t Valeur,
                      std::int16_t CodeEchelle) {
  const EnregValeur* entree = EcrirePrecFiabPlan(etat, etat.Tables.TableValeursPF,
                                                 kAucunesPrecFiabPF, PrecPlan, FiabPlan, Valeur,
                                                 CodeEchelle);
  if (!entree) return false;
  const bool altimetrieDefinie = entree->PrecAlt != kNonDefini;
  PrecAlt = altimetrieDefinie ? TextePrecision(entree->PrecAlt) : std::string(kPrecisionAbsente);
  FiabAlt = altimetrieDefinie ? TexteFiabilite(entree->FiabAlt) : std::string(kFiabiliteAbsente);
  return true;
}

// The BF and CS/OD look-up. These tables hold no altimetry: its texts are blank whether the Valeur
// is found or not.
bool EcrirePrecFiabBFCSOD(EtatGlobal& etat, const TableValeurs& table, std::string& PrecPlan,
                          std::string& FiabPlan, std::string& PrecAlt, std::string& FiabAlt,
                          std::int16_t Valeur, std::int16_t CodeEchelle) {
  const bool ecrit = EcrirePrecFiabPlan(etat, table, kAucunesPrecFiab, PrecPlan, FiabPlan, Valeur,
                                        CodeEchelle) != nullptr;
  PrecAlt = kPrecisionAbsente;
  FiabAlt = kFiabiliteAbsente;
  return ecrit;
}

}  // namespace

bool EcrireChampsPrecFiab(EtatGlobal& etat, std::string& PrecPlan, std::string& FiabPlan,
                          std::string& PrecAlt, std::string& FiabAlt, std::int32_t Theme,
                          std::int16_t Valeur, std::int16_t CodeEchelle) {
  switch (Theme) {
    case 1: case 71: case 81:
      return EcrirePrecFiabPF(etat, PrecPlan, FiabPlan, PrecAlt, FiabAlt, Valeur, CodeEchelle);
    case 6: case 76: case 86:
      return EcrirePrecFiabBFCSOD(etat, etat.Tables.TableValeursBF, PrecPlan, FiabPlan, PrecAlt,
                                  FiabAlt, Valeur, CodeEchelle);
    // A blank topic is read as CS/OD in this direction only; the way back has no table for it.
    case 2: case 3: case kThemeVide: case 72: case 73: case 82: case 83:
      return EcrirePrecFiabBFCSOD(etat, etat.Tables.TableValeursCSOD, PrecPlan, FiabPlan, PrecAlt,
                                  FiabAlt, Valeur, CodeEchelle);
    default:
      SignalerErreurEcriture(etat, kThemeNonSupporte);
      return false;
  }
}

}  // namespace morvalis
