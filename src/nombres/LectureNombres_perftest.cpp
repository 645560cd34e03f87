// Speed of the strict number reading, on the windows of real lines.
#include "nombres/LectureNombres.h"

#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

namespace morvalis {
namespace {

// Runs `lire` on the windows in turn and reports windows and bytes per second.
template <class Lire>
void LireFenetres(benchmark::State& state, const std::vector<std::string_view>& fenetres,
                  Lire&& lire) {
  std::size_t i = 0;
  std::int64_t octets = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lire(fenetres[i]));
    octets += static_cast<std::int64_t>(fenetres[i].size());
    if (++i == fenetres.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(octets);
}

// Coordinates, altitudes and precisions, as their columns hold them.
void BM_LireDecimal(benchmark::State& state) {
  double valeur = 0.0;
  LireFenetres(state, {"2567412.118", " 118203.457", " 452.316", "  2.1", " 20.8", "-1234.5"},
               [&](std::string_view f) { return LireDecimal(f, valeur); });
}
BENCHMARK(BM_LireDecimal);

// Communes and plans.
void BM_LireEntier16(benchmark::State& state) {
  std::int16_t valeur = 0;
  LireFenetres(state, {" 138", "  14", " 400", "2999", "   3"},
               [&](std::string_view f) { return LireEntier16(f, valeur); });
}
BENCHMARK(BM_LireEntier16);

// Point numbers.
void BM_EstNombre(benchmark::State& state) {
  LireFenetres(state, {"        1001", "       81018", "  1234567890", "         7.5"},
               [](std::string_view f) { return EstNombre(f); });
}
BENCHMARK(BM_EstNombre);

// Windows refused: a decimal comma, letters, two points, blanks only.
void BM_LireDecimalRefuse(benchmark::State& state) {
  double valeur = 0.0;
  LireFenetres(state, {"2567412,118", " 11820O.457", "4.2.1", "     "},
               [&](std::string_view f) { return LireDecimal(f, valeur); });
}
BENCHMARK(BM_LireDecimalRefuse);

}  // namespace
}  // namespace morvalis
