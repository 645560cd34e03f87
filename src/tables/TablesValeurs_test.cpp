/*
 * Checks the contents of the three built tables from several sides. Tables() builds them once and
 * hands them out read-only; the rebuild test works on a copy of its own. Signe and Carte reduce a
 * table to a map of characters showing which Valeurs exist and how reliable they are, while sample
 * cases pin the precisions. The other tests hold rules over entire tables, such as no precision
 * occurring twice in one table, or altimetry being defined in PF only.
 */
#include "tables/TablesValeurs.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace morvalis {
namespace {

// Columns 0 to 6. Column 7 is left out because its 0.0 differs from kNonDefini: Signe would count
// it as defined and answer '?' everywhere.
constexpr std::size_t kColonnesDefinissables = 7;

// Returned by value, so a caller may overwrite the result, as the rebuild test does.
TablesValeurs Construites() {
  TablesValeurs tables;
  InitialiserTableValeursPF(tables);
  InitialiserTableValeursBF(tables);
  InitialiserTableValeursCSOD(tables);
  return tables;
}

// Built at the first call and kept until the program ends, so references into it stay valid; const
// keeps one test from changing what the next one sees.
const TablesValeurs& Tables() {
  static const TablesValeurs tables = Construites();
  return tables;
}

struct TableNommee {
  const char* nom;
  const TableValeurs& table;
};

// The name labels failures, and the altimetry test also recognises PF by it.
std::array<TableNommee, 3> LesTroisTables() {
  return {{{"PF", Tables().TableValeursPF},
           {"BF", Tables().TableValeursBF},
           {"CSOD", Tables().TableValeursCSOD}}};
}

// Compares doubles directly and does not go through EstNonDefinie, which has its own test against
// this comparison. 0.0 counts as defined.
bool Definie(double precision) { return precision != kNonDefini; }

// One character per Valeur: '.' when the entry is wholly undefined, its reliability letter when
// it defines exactly the columns of its range (0 below 59, 1 to 6 from 59 up), '?' otherwise.
char Signe(const EnregValeur& entree, std::size_t valeur) {
  std::size_t attendues = 0;
  std::size_t autres = 0;
  for (std::size_t colonne = 0; colonne < kColonnesDefinissables; ++colonne) {
    if (!Definie(entree.PrecPlan[colonne])) continue;
    // True when column and range go together: Valeur 62 in column 3 gives false == false and is
    // expected; Valeur 17 in column 2 gives false == true and counts among autres.
    const bool colonneDuRang = (colonne == 0) == (valeur < 59);
    ++(colonneDuRang ? attendues : autres);
  }
  const std::size_t colonnesDuRang = valeur >= 59 ? 6 : 1;
  // An entry without planimetry must also lack reliability and altimetry, or a leftover would pass
  // as undefined.
  if (attendues == 0 && autres == 0)
    return !entree.FiabPlan && entree.PrecAlt == kNonDefini && !entree.FiabAlt ? '.' : '?';
  // A Valeur from 59 up needs all six scale columns: with five it falls through to '?'.
  if (attendues == colonnesDuRang && autres == 0) return entree.FiabPlan ? 'O' : 'N';
  return '?';
}

// The table as rows of ten Valeurs, 0 to 9, 10 to 19, ... and 100 alone.
std::vector<std::string> Carte(const TableValeurs& table) {
  std::vector<std::string> lignes;
  for (std::size_t valeur = 0; valeur < table.size(); ++valeur) {
    // Valeur 0 opens the first row, so back() is not called on an empty vector; 101 Valeurs make
    // 11 rows.
    if (valeur % 10 == 0) lignes.emplace_back();
    lignes.back() += Signe(table[valeur], valeur);
  }
  return lignes;
}

// The row gives the tens and the position the units: in row 1 of bf, 13, 14, 16 and 17 are
// reliable and 15 is not. The csod map differs from bf only by the N at units 7.
TEST(TablesValeurs, DefineExactlyTheirValeursWithTheirReliability) {
  const std::vector<std::string> pf = {
      "..........", ".OO.......", ".OO.......", ".OO.......", ".OO.......", ".OO.......",
      "..O...OONN", "..O...OONN", "..O...OONN", "..........", "."};
  const std::vector<std::string> bf = {
      "..........", "...OONOO..", "...OONOO..", "...OONOO..", "...OONOO..", "...OONOO..",
      "..OOONOONN", "..OOONOONN", "..OOONOONN", "..........", "."};
  const std::vector<std::string> csod = {
      "..........", "...OONON..", "...OONON..", "...OONON..", "...OONON..", "...OONON..",
      "..OOONONNN", "..OOONONNN", "..OOONONNN", "..........", "."};
  EXPECT_EQ(Carte(Tables().TableValeursPF), pf);
  EXPECT_EQ(Carte(Tables().TableValeursBF), bf);
  EXPECT_EQ(Carte(Tables().TableValeursCSOD), csod);
}

// A search that ran on to this column would match 0.0 at the first entry it met, although no
// Valeur has that precision.
TEST(TablesValeurs, ColumnSevenStaysZeroEverywhere) {
  for (const auto& [nom, table] : LesTroisTables())
    for (std::size_t valeur = 0; valeur < table.size(); ++valeur)
      EXPECT_EQ(table[valeur].PrecPlan[7], 0.0) << nom << " " << valeur;
}

// Valeur 17 appears for BF and CSOD with the same 13.7 but opposite reliabilities. Precisions are
// compared exactly, without a tolerance.
TEST(TablesValeurs, EntriesBelow59) {
  struct Cas {
    const char* nom;
    const TableValeurs& table;
    std::size_t valeur;
    double PrecPlan;
    bool FiabPlan;
    double PrecAlt;
    bool FiabAlt;
  };
  const TablesValeurs& t = Tables();
  const Cas cas[] = {
      {"PF", t.TableValeursPF, 11, 2.1, true, 3.1, true},
      {"PF", t.TableValeursPF, 22, 4.2, true, 8.2, true},
      {"PF", t.TableValeursPF, 31, 4.1, true, 4.1, true},
      {"PF", t.TableValeursPF, 52, 12.2, true, 16.2, true},
      {"BF", t.TableValeursBF, 13, 3.3, true, kNonDefini, false},
      {"BF", t.TableValeursBF, 17, 13.7, true, kNonDefini, false},
      {"CSOD", t.TableValeursCSOD, 17, 13.7, false, kNonDefini, false},
      {"BF", t.TableValeursBF, 25, 4.5, false, kNonDefini, false},
      {"CSOD", t.TableValeursCSOD, 36, 47.6, true, kNonDefini, false},
      {"BF", t.TableValeursBF, 46, 116.6, true, kNonDefini, false},
      {"CSOD", t.TableValeursCSOD, 57, 135.7, false, kNonDefini, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.valeur));
    const EnregValeur& entree = c.table[c.valeur];
    EXPECT_EQ(entree.PrecPlan[0], c.PrecPlan);
    EXPECT_EQ(entree.FiabPlan, c.FiabPlan);
    EXPECT_EQ(entree.PrecAlt, c.PrecAlt);
    EXPECT_EQ(entree.FiabAlt, c.FiabAlt);
  }
}

// One Valeur of each tens covers every scale column of the range, the tenths being checked for
// all Valeurs below.
TEST(TablesValeurs, ScaleColumnsFrom59Up) {
  // Whole metres of the tens, then the units digit as tenths: 75 has 9 at scale 250, hence 9.5,
  // and 89 has 230 at 5000, hence 230.9.
  struct Cas {
    std::size_t valeur;
    std::array<double, 6> precisions;  // scales 250, 500, 1000, 2000, 4000, 5000
  };
  const Cas cas[] = {
      {62, {8.2, 11.2, 20.2, 40.2, 80.2, 100.2}},
      {75, {9.5, 14.5, 30.5, 60.5, 120.5, 150.5}},
      {89, {18.9, 25.9, 50.9, 90.9, 180.9, 230.9}},
  };
  for (const auto& [nom, table] : LesTroisTables()) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(c.valeur));
      const EnregValeur& entree = table[c.valeur];
      if (!Definie(entree.PrecPlan[1])) continue;  // 75 in PF; the map checks which exist
      EXPECT_EQ(entree.PrecPlan[0], kNonDefini);
      for (std::size_t echelle = 1; echelle <= 6; ++echelle)
        EXPECT_EQ(entree.PrecPlan[echelle], c.precisions[echelle - 1]) << "CodeEchelle " << echelle;
      EXPECT_EQ(entree.PrecAlt, kNonDefini);
    }
  }
}

// A precision read from a file compares equal only if it is stored as the double nearest its
// decimal, and the search back relies on each precision naming one Valeur.
TEST(TablesValeurs, EachPrecisionIsAOneDecimalNumberEndingWithItsValeursLastDigit) {
  for (const auto& [nom, table] : LesTroisTables()) {
    // A new map for each table, since the tables share precisions and uniqueness is asked only
    // within one.
    std::map<double, std::size_t> valeurDe;
    for (std::size_t valeur = 0; valeur < table.size(); ++valeur) {
      for (std::size_t colonne = 0; colonne < kColonnesDefinissables; ++colonne) {
        const double precision = table[valeur].PrecPlan[colonne];
        if (!Definie(precision)) continue;
        SCOPED_TRACE(std::string(nom) + " " + std::to_string(valeur) + " colonne " +
                     std::to_string(colonne));
        char texte[32];
        // Without a format, to_chars writes the shortest text that reads back as the same double.
        // The double nearest 8.2 gives 3 characters, but one beside it gives a long row of digits,
        // and the point is then no longer second from the end.
        const auto fin = std::to_chars(texte, texte + sizeof texte, precision).ptr;
        const std::string plusCourt(texte, fin);
        // ASSERT, because size() - 2 below would wrap round on a text of one character.
        ASSERT_GE(plusCourt.size(), 3u) << plusCourt;
        EXPECT_EQ(plusCourt[plusCourt.size() - 2], '.') << plusCourt;
        EXPECT_EQ(plusCourt.back(), static_cast<char>('0' + valeur % 10)) << plusCourt;
        // emplace keeps the older entry when the key exists, so place->second names the Valeur met
        // first.
        const auto [place, nouvelle] = valeurDe.emplace(precision, valeur);
        EXPECT_TRUE(nouvelle) << plusCourt << " also in " << place->second;
      }
    }
  }
}

// Below 59 PF has precisions of its own, such as 2.1 for 11, so it is compared only from 59 up and
// where it defines the Valeur; 63 is skipped. Reliabilities are left out because BF and CSOD
// differ at units 7.
TEST(TablesValeurs, TablesAgreeOnThePrecisionsTheyShare) {
  const TablesValeurs& t = Tables();
  for (std::size_t valeur = 0; valeur < t.TableValeursBF.size(); ++valeur) {
    SCOPED_TRACE(valeur);
    EXPECT_EQ(t.TableValeursBF[valeur].PrecPlan, t.TableValeursCSOD[valeur].PrecPlan);
    if (valeur >= 59 && Definie(t.TableValeursPF[valeur].PrecPlan[1])) {
      EXPECT_EQ(t.TableValeursPF[valeur].PrecPlan, t.TableValeursBF[valeur].PrecPlan);
    }
  }
}

// The test on units says what the comparison with -1.0 says: on every stored precision and on
// values beside the marker, held exactly or not.
TEST(TablesValeurs, TheUndefinedTestAgreesWithTheComparisonWithMinusOne) {
  // The marker comes in twice, as a double and as -10 units, and must be recognised both ways. A
  // shift of 1e-12 leaves the whole tenths, and 10 units have the other sign.
  std::vector<Precision> precisions = {kNonDefini, -1.1, -0.9, 0.0, -1.0 - 1e-12, -1.0 + 1e-12,
                                       Precision::DesUnites(-10), Precision::DesUnites(-11),
                                       Precision::DesUnites(10), -1e300};
  for (const auto& [nom, table] : LesTroisTables()) {
    for (const EnregValeur& entree : table) {
      precisions.insert(precisions.end(), entree.PrecPlan.begin(), entree.PrecPlan.end());
      precisions.push_back(entree.PrecAlt);
    }
  }
  for (const Precision precision : precisions) {
    EXPECT_EQ(EstNonDefinie(precision), precision == kNonDefini) << precision.Valeur();
  }
}

TEST(TablesValeurs, OnlyPFBelow59DefinesAltimetry) {
  for (const auto& [nom, table] : LesTroisTables()) {
    for (std::size_t valeur = 0; valeur < table.size(); ++valeur) {
      SCOPED_TRACE(std::string(nom) + " " + std::to_string(valeur));
      const EnregValeur& entree = table[valeur];
      // Column 0 is defined only below 59, so in PF this picks 11, 12, 21, 22 and so on up to 52.
      // FiabAlt must follow because each of those rows marks its altimetry reliable.
      const bool attendue = std::string(nom) == "PF" && Definie(entree.PrecPlan[0]);
      EXPECT_EQ(Definie(entree.PrecAlt), attendue);
      EXPECT_EQ(entree.FiabAlt, attendue);
    }
  }
}

TEST(TablesValeurs, BuildingAgainOverAnyContentsGivesTheSameTables) {
  TablesValeurs tables = Construites();
  for (TableValeurs* table : {&tables.TableValeursPF, &tables.TableValeursBF,
                              &tables.TableValeursCSOD}) {
    for (EnregValeur& entree : *table) {
      // fill reaches column 7 too. Each field gets a value that an undefined entry does not have,
      // so a builder that skipped one would leave a visible trace.
      entree.PrecPlan.fill(9.9);
      entree.FiabPlan = true;
      entree.PrecAlt = 9.9;
      entree.FiabAlt = true;
    }
  }
  InitialiserTableValeursPF(tables);
  InitialiserTableValeursBF(tables);
  InitialiserTableValeursCSOD(tables);

  // Goes field by field, as EnregValeur declares no operator==.
  const auto pareilles = [](const TableValeurs& a, const TableValeurs& b) {
    for (std::size_t valeur = 0; valeur < a.size(); ++valeur) {
      SCOPED_TRACE(valeur);
      EXPECT_EQ(a[valeur].PrecPlan, b[valeur].PrecPlan);
      EXPECT_EQ(a[valeur].FiabPlan, b[valeur].FiabPlan);
      EXPECT_EQ(a[valeur].PrecAlt, b[valeur].PrecAlt);
      EXPECT_EQ(a[valeur].FiabAlt, b[valeur].FiabAlt);
    }
  };
  // The reference was built over newly constructed tables, so equality shows that earlier contents
  // have no effect.
  pareilles(tables.TableValeursPF, Tables().TableValeursPF);
  pareilles(tables.TableValeursBF, Tables().TableValeursBF);
  pareilles(tables.TableValeursCSOD, Tables().TableValeursCSOD);
}

}  // namespace
}  // namespace morvalis
