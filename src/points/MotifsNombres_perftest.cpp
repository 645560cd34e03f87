// Speed of the number patterns of the written fields.
#include "points/MotifsNombres.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace morvalis {
namespace {

// Runs `ecrire` on the values in turn into one reused text.
template <class Valeur, class Ecrire>
void EcrireValeurs(benchmark::State& state, const std::vector<Valeur>& valeurs, Ecrire&& ecrire) {
  std::string texte;
  std::size_t i = 0;
  for (auto _ : state) {
    texte.clear();
    ecrire(texte, valeurs[i]);
    benchmark::DoNotOptimize(texte.data());
    if (++i == valeurs.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// "#.000": coordinates and altitudes, halves included.
void BM_AjouterDecimalMetres(benchmark::State& state) {
  EcrireValeurs<double>(state, {2567412.118, 118203.457, 452.316, 1.0005, 2600123.4565, -0.0004},
                        [](std::string& t, double v) { AjouterDecimal(t, v, 3); });
}
BENCHMARK(BM_AjouterDecimalMetres);

// "#.0": precisions.
void BM_AjouterDecimalPrecision(benchmark::State& state) {
  EcrireValeurs<double>(state, {2.1, 20.8, 135.7, 3.3, 999.95},
                        [](std::string& t, double v) { AjouterDecimal(t, v, 1); });
}
BENCHMARK(BM_AjouterDecimalPrecision);

// "#" and "0": communes, plans and Valeurs.
void BM_AjouterEntier(benchmark::State& state) {
  EcrireValeurs<std::int64_t>(state, {138, 14, 0, 2999, 62},
                              [](std::string& t, std::int64_t v) { AjouterEntier(t, v, 0); });
}
BENCHMARK(BM_AjouterEntier);

// A formatted coordinate padded to its eleven columns.
void BM_AlignerADroite(benchmark::State& state) {
  EcrireValeurs<std::string>(state, {"118203.457", "2567412.118", "452.316"},
                             [](std::string& t, const std::string& v) {
                               t = v;
                               AlignerADroite(t, 11);
                             });
}
BENCHMARK(BM_AlignerADroite);

}  // namespace
}  // namespace morvalis
