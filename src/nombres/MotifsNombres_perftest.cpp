// Speed of the number patterns of the written fields.
#include "nombres/MotifsNombres.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace morvalis {
namespace {

// Runs `ecrire` on the values in turn into the same columns.
template <class Valeur, class Ecrire>
void EcrireValeurs(benchmark::State& state, const std::vector<Valeur>& valeurs, Ecrire&& ecrire) {
  char colonnes[16];
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ecrire(colonnes, valeurs[i]));
    benchmark::ClobberMemory();
    if (++i == valeurs.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// "#.000" from whole thousandths: coordinates and altitudes as the readers give them.
void BM_EcrireMetresExacts(benchmark::State& state) {
  EcrireValeurs<Metres>(state, {Metres(2567412.118), Metres(118203.457), Metres(452.316)},
                        [](char* c, Metres v) { return EcrireDecimal(c, 11, v); });
}
BENCHMARK(BM_EcrireMetresExacts);

// "#.000" by the general rounding: values with more decimals, halves included.
void BM_EcrireMetresArrondis(benchmark::State& state) {
  EcrireValeurs<Metres>(state, {Metres(1.0005), Metres(2600123.4565), Metres(-0.0004)},
                        [](char* c, Metres v) { return EcrireDecimal(c, 11, v); });
}
BENCHMARK(BM_EcrireMetresArrondis);

// "#.0": precisions.
void BM_EcrirePrecision(benchmark::State& state) {
  EcrireValeurs<Precision>(state, {Precision(2.1), Precision(20.8), Precision(135.7)},
                           [](char* c, Precision v) { return EcrireDecimal(c, 5, v); });
}
BENCHMARK(BM_EcrirePrecision);

// "#" and "0": communes, plans and Valeurs.
void BM_EcrireEntier(benchmark::State& state) {
  EcrireValeurs<std::int64_t>(state, {138, 14, 0, 2999, 62},
                              [](char* c, std::int64_t v) { return EcrireEntier(c, 4, v, 0); });
}
BENCHMARK(BM_EcrireEntier);

}  // namespace
}  // namespace morvalis
