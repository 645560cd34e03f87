// A planimetric precision searched in the table of its topic's group, written as a Valeur text.
#include "tables/PrecisionEnValeur.h"

#include <cstddef>
#include <optional>
#include <string_view>

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "points/MotifsNombres.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kThemeNonSupporte{
    "Problème lors de l'écriture du champ Valeur: thème non supporté"};
constexpr TexteAnsi kCoupleIncoherent{"Le couple PrecPlan-FiabPlan n'est pas cohérent"};
constexpr TexteAnsi kLigneTransferee{"La ligne a cependant été transférée"};
constexpr TexteAnsi kAucuneValeur{"Aucune Valeur ne correspond à ces PrecPlan FiabPlan"};
constexpr TexteAnsi kTransfereeAvec11{
    "Comme il s'agit vraisemblablement d'un PFP1 ou PFP2, la ligne a cependant été transférée "
    "avec une valeur = 11"};
constexpr TexteAnsi kTransfereeAvec99{"La ligne a cependant été transférée avec une valeur = 99"};

// Only this code means reliable; any other counts as not reliable.
constexpr std::int32_t kFiable = 1;
// Columns 0 to 6 are the ones ever defined; column 7 is never searched.
constexpr std::size_t kColonnesCherchees = 7;
constexpr std::size_t kLargeurValeur = 2;

// What differs between the searches of the three tables.
struct Recherche {
  TableValeurs TablesValeurs::*table;
  IndexPrecisions TablesValeurs::*index;
  std::string_view valeurRepli;
  std::string_view messageRepli;
};

constexpr Recherche kRecherchePF{&TablesValeurs::TableValeursPF, &TablesValeurs::IndexPF, "11",
                                 kTransfereeAvec11};
constexpr Recherche kRechercheBF{&TablesValeurs::TableValeursBF, &TablesValeurs::IndexBF, "99",
                                 kTransfereeAvec99};
constexpr Recherche kRechercheCSOD{&TablesValeurs::TableValeursCSOD, &TablesValeurs::IndexCSOD,
                                   "99", kTransfereeAvec99};

// Topic 10, accepted the other way, has no table in this direction.
const Recherche* RechercheDuTheme(std::int32_t Theme) {
  switch (Theme) {
    case 1: case 71: case 81:
      return &kRecherchePF;
    case 6: case 76: case 86:
      return &kRechercheBF;
    case 2: case 3: case 72: case 73: case 82: case 83:
      return &kRechercheCSOD;
    default:
      return nullptr;
  }
}

bool TientLaPrecision(const EnregValeur& entree, double PrecPlan) {
  for (std::size_t colonne = 0; colonne < kColonnesCherchees; ++colonne) {
    const double precision = entree.PrecPlan[colonne];
    if (precision != kNonDefini && precision == PrecPlan) return true;
  }
  return false;
}

// The first Valeur from 1 up that holds the precision in one of its columns. The undefined
// marker is skipped: it fills the same columns, and a PrecPlan of -1 must not find it.
std::optional<std::size_t> ParcourirTable(const TableValeurs& table, double PrecPlan) {
  for (std::size_t valeur = 1; valeur < table.size(); ++valeur)
    if (TientLaPrecision(table[valeur], PrecPlan)) return valeur;
  return std::nullopt;
}

// The same answer as the scan, from the index: an equal precision rounds to the same tenths, so
// the first Valeur of that tenth is the first that can hold it. A precision outside the index's
// range, or a tenth whose first Valeur holds another precision, is left to the scan.
std::optional<std::size_t> ValeurDeLaPrecision(const TableValeurs& table,
                                               const IndexPrecisions& index, double PrecPlan) {
  const bool dansIndex = PrecPlan >= 0.0 && PrecPlan * 10.0 < static_cast<double>(index.size());
  if (!dansIndex) return ParcourirTable(table, PrecPlan);
  const auto dixiemes = static_cast<std::size_t>(DixiemesDe(PrecPlan));
  if (dixiemes >= index.size()) return ParcourirTable(table, PrecPlan);
  const auto premiere = static_cast<std::size_t>(index[dixiemes]);
  if (premiere == 0) return std::nullopt;
  if (TientLaPrecision(table[premiere], PrecPlan)) return premiere;
  return ParcourirTable(table, PrecPlan);
}

std::string TexteValeur(std::size_t valeur) {
  std::string texte;
  AjouterEntier(texte, static_cast<std::int64_t>(valeur), 1);
  AlignerADroite(texte, kLargeurValeur);
  return texte;
}

// Every outcome but a match with the right reliability still leaves a Valeur text, so that the
// line is transferred; the follow-up message says so.
bool EcrireValeur(EtatGlobal& etat, const Recherche& recherche, std::string& Valeur,
                  double PrecPlan, std::int32_t FiabPlan) {
  const TableValeurs& table = etat.Tables.*recherche.table;
  const std::optional<std::size_t> trouvee =
      ValeurDeLaPrecision(table, etat.Tables.*recherche.index, PrecPlan);
  if (!trouvee) {
    Valeur = recherche.valeurRepli;
    SignalerErreurEcriture(etat, kAucuneValeur);
    SignalerRemarqueEcriture(etat, recherche.messageRepli);
    return false;
  }
  Valeur = TexteValeur(*trouvee);
  if ((FiabPlan == kFiable) == table[*trouvee].FiabPlan) return true;
  SignalerErreurEcriture(etat, kCoupleIncoherent);
  SignalerRemarqueEcriture(etat, kLigneTransferee);
  return false;
}

}  // namespace

bool EcrireChampValeur(EtatGlobal& etat, std::string& Valeur, std::int32_t Theme, double PrecPlan,
                       std::int32_t FiabPlan) {
  const Recherche* recherche = RechercheDuTheme(Theme);
  if (!recherche) {
    SignalerErreurEcriture(etat, kThemeNonSupporte);
    return false;
  }
  return EcrireValeur(etat, *recherche, Valeur, PrecPlan, FiabPlan);
}

}  // namespace morvalis
