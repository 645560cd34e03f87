// A planimetric precision searched in the table of its topic's group, written as a Valeur text.
#include "tables/PrecisionEnValeur.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "io/Windows1252.h"
#include "state/JournalLignes.h"
#include "tables/GroupesThemes.h"
#include "tables/TablesValeurs.h"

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

// What differs between the searches of the three tables.
struct Repli {
  std::string_view valeur;
  std::string_view message;
};

constexpr Repli kRepliPF{"11", kTransfereeAvec11};
constexpr Repli kRepli99{"99", kTransfereeAvec99};

// The first Valeur from 1 up that holds the precision in one of its columns 0 to 6, through the
// index: every stored precision is a whole number of tenths, so only a precision of whole tenths
// can equal one, and the index names the first Valeur that holds it. The undefined marker is not
// indexed: it fills the same columns, and a PrecPlan of -1 must not find it.
std::size_t ValeurDeLaPrecision(const IndexPrecisions& index, Precision PrecPlan) {
  if (!PrecPlan.EstExacte() || PrecPlan.Unites() < 0) return 0;
  const auto dixiemes = static_cast<std::size_t>(PrecPlan.Unites());
  return dixiemes < index.size() ? static_cast<std::size_t>(index[dixiemes]) : 0;
}

// Every Valeur of the tables has two digits: its text is taken whole from a table, one entry
// for each row the index may name, rather than worked out digit by digit on every line.
constexpr auto kDeuxChiffres = [] {
  std::array<std::array<char, 2>, std::tuple_size_v<TableValeurs>> textes{};
  for (std::size_t valeur = 0; valeur < textes.size(); ++valeur)
    textes[valeur] = {static_cast<char>('0' + valeur / 10), static_cast<char>('0' + valeur % 10)};
  return textes;
}();

void EcrireDeuxChiffres(char* colonnes, std::size_t valeur) {
  std::memcpy(colonnes, kDeuxChiffres[valeur].data(), 2);
}

// Every outcome but a match with the right reliability still leaves a Valeur text, so that the
// line is transferred; the follow-up message says so.
bool EcrireValeur(JournalLignes& journal, const TableDuGroupe& groupe, const Repli& repli,
                  char* Valeur, Precision PrecPlan, std::int32_t FiabPlan) {
  const std::size_t trouvee = ValeurDeLaPrecision(*groupe.index, PrecPlan);
  if (trouvee == 0) {
    Valeur[0] = repli.valeur[0];
    Valeur[1] = repli.valeur[1];
    SignalerErreurEcriture(journal, kAucuneValeur);
    SignalerRemarqueEcriture(journal, repli.message);
    return false;
  }
  EcrireDeuxChiffres(Valeur, trouvee);
  if ((FiabPlan == kFiable) == (*groupe.table)[trouvee].FiabPlan) return true;
  SignalerErreurEcriture(journal, kCoupleIncoherent);
  SignalerRemarqueEcriture(journal, kLigneTransferee);
  return false;
}

}  // namespace

// Called for every line: the look-up and the writing of the text are inlined into it.
[[gnu::flatten]] bool EcrireChampValeur(JournalLignes& journal, char* Valeur, std::int32_t Theme,
                                        Precision PrecPlan, std::int32_t FiabPlan) {
  const GroupeValeurs groupe = GroupeVersValeur(Theme);
  if (groupe == GroupeValeurs::Aucun) {
    SignalerErreurEcriture(journal, kThemeNonSupporte);
    return false;
  }
  return EcrireValeur(journal, TableDe(journal.Tables(), groupe),
                      groupe == GroupeValeurs::PF ? kRepliPF : kRepli99, Valeur, PrecPlan,
                      FiabPlan);
}

}  // namespace morvalis
