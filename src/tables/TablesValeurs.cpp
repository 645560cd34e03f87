// The contents of the three value tables, kept as rows of data in the layout surveyors know.
#include "tables/TablesValeurs.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace morvalis {

namespace {

// The reliability letters of the surveyors' tables.
constexpr bool O = true;
constexpr bool N = false;
// A Valeur that a table leaves undefined although the others define it.
constexpr std::optional<bool> NonDefinie = std::nullopt;

// Valeurs below 59: one precision whatever the scale, in column 0.
struct EntreePF {
  std::size_t Valeur;
  double PrecPlan;
  bool FiabPlan;
  double PrecAlt;
  bool FiabAlt;
};

constexpr EntreePF kEntreesPF[] = {
    {11, 2.1, O, 3.1, O},  {12, 3.2, O, 4.1, O},
    {21, 3.1, O, 4.1, O},  {22, 4.2, O, 8.2, O},
    {31, 4.1, O, 4.1, O},  {32, 5.2, O, 8.2, O},
    {41, 5.1, O, 6.1, O},  {42, 10.2, O, 16.2, O},
    {51, 6.1, O, 6.1, O},  {52, 12.2, O, 16.2, O},
};

// BF and CS/OD share their precisions; they differ only in the reliability of the Valeurs ending
// in 7.
struct EntreeBFCSOD {
  std::size_t Valeur;
  double PrecPlan;
  bool FiabPlanBF;
  bool FiabPlanCSOD;
};

constexpr EntreeBFCSOD kEntreesBFCSOD[] = {
    {13, 3.3, O, O},  {14, 3.4, O, O},  {15, 3.5, N, N},  {16, 13.6, O, O},  {17, 13.7, O, N},
    {23, 4.3, O, O},  {24, 4.4, O, O},  {25, 4.5, N, N},  {26, 24.6, O, O},  {27, 24.7, O, N},
    {33, 7.3, O, O},  {34, 7.4, O, O},  {35, 7.5, N, N},  {36, 47.6, O, O},  {37, 47.7, O, N},
    {43, 16.3, O, O}, {44, 16.4, O, O}, {45, 16.5, N, N}, {46, 116.6, O, O}, {47, 116.7, O, N},
    {53, 35.3, O, O}, {54, 35.4, O, O}, {55, 35.5, N, N}, {56, 135.6, O, O}, {57, 135.7, O, N},
};

// From 59 up the precision depends on the scale: the tens digit of the Valeur gives the whole
// metres at each of the six scales, its units digit gives the tenth...
struct DizaineAEchelle {
  std::size_t Dizaine;
  std::array<int, 6> Metres;
};

constexpr DizaineAEchelle kDizainesAEchelle[] = {
    //     250  500  1000  2000  4000  5000
    {6, {    8,  11,   20,   40,   80,  100}},
    {7, {    9,  14,   30,   60,  120,  150}},
    {8, {   18,  25,   50,   90,  180,  230}},
};

// ...and the reliability, the same in each tens. The PF table has no 3, 4 or 5 in this range.
struct UniteAEchelle {
  std::size_t Unite;
  std::optional<bool> FiabPlanPF;
  std::optional<bool> FiabPlanBF;
  std::optional<bool> FiabPlanCSOD;
};

constexpr UniteAEchelle kUnitesAEchelle[] = {
    //       PF        BF  CSOD
    {2, O,          O, O},
    {3, NonDefinie, O, O},
    {4, NonDefinie, O, O},
    {5, NonDefinie, N, N},
    {6, O,          O, O},
    {7, O,          O, N},
    {8, N,          N, N},
    {9, N,          N, N},
};

constexpr std::size_t kColonnesDefinissables = 7;

// Every field is set, so that a table built again over an old one holds the same contents.
constexpr EnregValeur EntreeNonDefinie() {
  EnregValeur entree;
  for (std::size_t colonne = 0; colonne < kColonnesDefinissables; ++colonne)
    entree.PrecPlan[colonne] = kNonDefini;
  entree.PrecPlan[kColonnesDefinissables] = 0.0;
  entree.FiabPlan = false;
  entree.PrecAlt = kNonDefini;
  entree.FiabAlt = false;
  return entree;
}

// Whole tenths: read as a double, the one nearest the decimal, the same double that a file's
// "8.2" reads as, so the two compare equal.
constexpr Precision Decimal(int metres, std::size_t dixieme) {
  return Precision::DesUnites(metres * 10 + static_cast<int>(dixieme));
}

void DefinirValeursAEchelle(TableValeurs& table, std::optional<bool> UniteAEchelle::*fiabPlan) {
  for (const DizaineAEchelle& dizaine : kDizainesAEchelle) {
    for (const UniteAEchelle& unite : kUnitesAEchelle) {
      const std::optional<bool> fiable = unite.*fiabPlan;
      if (!fiable) continue;
      EnregValeur& entree = table[dizaine.Dizaine * 10 + unite.Unite];
      for (std::size_t echelle = 1; echelle <= dizaine.Metres.size(); ++echelle)
        entree.PrecPlan[echelle] = Decimal(dizaine.Metres[echelle - 1], unite.Unite);
      entree.FiabPlan = *fiable;
    }
  }
}

// The largest precision of the tables, 230.9, in tenths: the index covers it.
constexpr std::size_t kDixiemesIndexes = 2310;

void Indexer(const TableValeurs& table, IndexPrecisions& index) {
  index.assign(kDixiemesIndexes, 0);
  for (std::size_t valeur = 1; valeur < table.size(); ++valeur) {
    for (std::size_t colonne = 0; colonne < kColonnesDefinissables; ++colonne) {
      const Precision precision = table[valeur].PrecPlan[colonne];
      if (precision == kNonDefini) continue;
      const auto dixiemes = static_cast<std::size_t>(precision.Unites());
      if (dixiemes >= index.size()) index.resize(dixiemes + 1, 0);
      if (index[dixiemes] == 0) index[dixiemes] = static_cast<std::int16_t>(valeur);
    }
  }
}

void InitialiserTableBFCSOD(TableValeurs& table, IndexPrecisions& index,
                            bool EntreeBFCSOD::*fiabPlan,
                            std::optional<bool> UniteAEchelle::*fiabPlanAEchelle) {
  table.fill(EntreeNonDefinie());
  for (const EntreeBFCSOD& ligne : kEntreesBFCSOD) {
    EnregValeur& entree = table[ligne.Valeur];
    entree.PrecPlan[0] = ligne.PrecPlan;
    entree.FiabPlan = ligne.*fiabPlan;
  }
  DefinirValeursAEchelle(table, fiabPlanAEchelle);
  Indexer(table, index);
}

}  // namespace

void InitialiserTableValeursPF(TablesValeurs& tables) {
  TableValeurs& table = tables.TableValeursPF;
  table.fill(EntreeNonDefinie());
  for (const EntreePF& ligne : kEntreesPF) {
    EnregValeur& entree = table[ligne.Valeur];
    entree.PrecPlan[0] = ligne.PrecPlan;
    entree.FiabPlan = ligne.FiabPlan;
    entree.PrecAlt = ligne.PrecAlt;
    entree.FiabAlt = ligne.FiabAlt;
  }
  DefinirValeursAEchelle(table, &UniteAEchelle::FiabPlanPF);
  Indexer(table, tables.IndexPF);
}

void InitialiserTableValeursBF(TablesValeurs& tables) {
  InitialiserTableBFCSOD(tables.TableValeursBF, tables.IndexBF, &EntreeBFCSOD::FiabPlanBF,
                         &UniteAEchelle::FiabPlanBF);
}

void InitialiserTableValeursCSOD(TablesValeurs& tables) {
  InitialiserTableBFCSOD(tables.TableValeursCSOD, tables.IndexCSOD, &EntreeBFCSOD::FiabPlanCSOD,
                         &UniteAEchelle::FiabPlanCSOD);
}

}  // namespace morvalis
