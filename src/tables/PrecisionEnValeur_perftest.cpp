// Speed of the search of a Valeur from a planimetric precision, over every precision that the
// tables define and over precisions that none holds.
#include "tables/PrecisionEnValeur.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "testing/EtatSansJournal.h"

namespace morvalis {
namespace {

struct Recherche {
  std::int32_t Theme;
  double PrecPlan;
  std::int32_t FiabPlan;
};

// One topic of each group, with every defined precision of its table and its reliability.
std::vector<Recherche> PrecisionsDefinies(const TablesValeurs& tables) {
  const struct {
    std::int32_t theme;
    const TableValeurs& table;
  } groupes[] = {{1, tables.TableValeursPF}, {6, tables.TableValeursBF},
                 {2, tables.TableValeursCSOD}};
  std::vector<Recherche> recherches;
  for (const auto& [theme, table] : groupes)
    for (const EnregValeur& entree : table)
      for (const double precision : entree.PrecPlan)
        if (precision != kNonDefini && precision != 0.0)
          recherches.push_back({theme, precision, entree.FiabPlan ? 1 : 2});
  return recherches;
}

void Chercher(benchmark::State& state, test::EtatSansJournal& mesure,
              const std::vector<Recherche>& recherches) {
  char valeur[2];
  std::size_t i = 0;
  for (auto _ : state) {
    const Recherche& r = recherches[i];
    benchmark::DoNotOptimize(
        EcrireChampValeur(mesure.etat, valeur, r.Theme, r.PrecPlan, r.FiabPlan));
    if (++i == recherches.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_EcrireChampValeurTrouvee(benchmark::State& state) {
  test::EtatSansJournal mesure;
  Chercher(state, mesure, PrecisionsDefinies(mesure.etat.Tables));
}
BENCHMARK(BM_EcrireChampValeurTrouvee);

// The whole table is searched in vain, then the fall-back is logged.
void BM_EcrireChampValeurAbsente(benchmark::State& state) {
  test::EtatSansJournal mesure;
  Chercher(state, mesure, {{1, 2.0, 1}, {6, 999.9, 1}, {2, 0.05, 2}, {81, 3.0, 2}});
}
BENCHMARK(BM_EcrireChampValeurAbsente);

}  // namespace
}  // namespace morvalis
