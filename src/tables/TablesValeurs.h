// The three value tables that tie each Valeur to its precisions and reliabilities.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "nombres/NombreFixe.h"
#include "tables/GroupesThemes.h"

namespace morvalis {

// A precision of exactly -1.0 is not defined.
inline constexpr double kNonDefini = -1.0;

// The same test on a stored precision, from its units: -1.0 is a whole number of tenths, so no
// other precision, exact or not, equals it; the writers then need no division on every line.
inline constexpr bool EstNonDefinie(Precision precision) {
  constexpr Precision kMarque{kNonDefini};
  static_assert(kMarque.EstExacte());
  return precision.EstExacte() && precision.Unites() == kMarque.Unites();
}

struct EnregValeur {
  // Column 0: a Valeur below 59; columns 1 to 6: a Valeur of 59 or more, by CodeEchelle 1 to 6.
  // Column 7 is never filled and stays 0.0.
  std::array<Precision, 8> PrecPlan{};
  bool FiabPlan = false;
  Precision PrecAlt;
  bool FiabAlt = false;
};

// Indexed 0 to 100 by the Valeur itself.
using TableValeurs = std::array<EnregValeur, 101>;

// For each whole number of tenths, the first Valeur (in the order 1 to 100, columns 0 to 6) that
// holds that precision; 0 where none does. Every stored precision is a whole number of tenths, so
// this is what a search of the table for an equal precision finds.
using IndexPrecisions = std::vector<std::int16_t>;

struct TablesValeurs {
  TableValeurs TableValeursPF;
  TableValeurs TableValeursBF;
  TableValeurs TableValeursCSOD;
  IndexPrecisions IndexPF;
  IndexPrecisions IndexBF;
  IndexPrecisions IndexCSOD;
};

// The table and the index of a group; nullptr for GroupeValeurs::Aucun. Defined here, for the
// Valeur writer asks it for every line.
struct TableDuGroupe {
  const TableValeurs* table;
  const IndexPrecisions* index;
};
inline TableDuGroupe TableDe(const TablesValeurs& tables, GroupeValeurs groupe) {
  switch (groupe) {
    case GroupeValeurs::PF: return {&tables.TableValeursPF, &tables.IndexPF};
    case GroupeValeurs::BF: return {&tables.TableValeursBF, &tables.IndexBF};
    case GroupeValeurs::CSOD: return {&tables.TableValeursCSOD, &tables.IndexCSOD};
    case GroupeValeurs::Aucun: break;
  }
  return {nullptr, nullptr};
}

void InitialiserTableValeursPF(TablesValeurs& tables);
void InitialiserTableValeursBF(TablesValeurs& tables);
void InitialiserTableValeursCSOD(TablesValeurs& tables);

}  // namespace morvalis
