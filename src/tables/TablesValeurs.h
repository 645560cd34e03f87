// The three value tables that tie each Valeur to its precisions and reliabilities.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace morvalis {

// A precision of exactly -1.0 is not defined.
inline constexpr double kNonDefini = -1.0;

struct EnregValeur {
  // Column 0: a Valeur below 59; columns 1 to 6: a Valeur of 59 or more, by CodeEchelle 1 to 6.
  // Column 7 is never filled and stays 0.0.
  std::array<double, 8> PrecPlan{};
  bool FiabPlan = false;
  double PrecAlt = 0.0;
  bool FiabAlt = false;
};

// Indexed 0 to 100 by the Valeur itself.
using TableValeurs = std::array<EnregValeur, 101>;

// For each whole number of tenths, the first Valeur (in the order 1 to 100, columns 0 to 6) that
// holds a defined precision rounding to it; 0 where none does. It narrows the search of a
// precision to one entry without changing what the search finds.
using IndexPrecisions = std::vector<std::int16_t>;

struct TablesValeurs {
  TableValeurs TableValeursPF;
  TableValeurs TableValeursBF;
  TableValeurs TableValeursCSOD;
  IndexPrecisions IndexPF;
  IndexPrecisions IndexBF;
  IndexPrecisions IndexCSOD;
};

// The whole number of tenths nearest to a precision.
std::int64_t DixiemesDe(double precision);

void InitialiserTableValeursPF(TablesValeurs& tables);
void InitialiserTableValeursBF(TablesValeurs& tables);
void InitialiserTableValeursCSOD(TablesValeurs& tables);

}  // namespace morvalis
