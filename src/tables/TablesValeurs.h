// The three value tables that tie each Valeur to its precisions and reliabilities.
#pragma once

#include <array>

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

struct TablesValeurs {
  TableValeurs TableValeursPF;
  TableValeurs TableValeursBF;
  TableValeurs TableValeursCSOD;
};

void InitialiserTableValeursPF(TablesValeurs& tables);
void InitialiserTableValeursBF(TablesValeurs& tables);
void InitialiserTableValeursCSOD(TablesValeurs& tables);

}  // namespace morvalis
