/*
 * Checks which Valeur text, answer, log lines and error count come out of a topic, a precision and
 * a reliability code. The case tables go through Verifier, which reads the precision from text
 * with Lue and calls Ecrire on a fresh state, so one case cannot affect the next. The last two
 * tests take their precisions from the built tables or from a dense grid instead, and compare the
 * text with the table itself or with a plain scan.
 */
#include "tables/PrecisionEnValeur.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "io/Windows1252.h"
#include "nombres/LectureNombres.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

// The expected messages are spelled out here instead of being taken from the code under test, so a
// changed wording fails these tests.
constexpr TexteAnsi kThemeNonSupporte{
    "Problème lors de l'écriture du champ Valeur: thème non supporté"};
constexpr TexteAnsi kIncoherent{"Le couple PrecPlan-FiabPlan n'est pas cohérent"};
constexpr TexteAnsi kTransferee{"La ligne a cependant été transférée"};
constexpr TexteAnsi kAucune{"Aucune Valeur ne correspond à ces PrecPlan FiabPlan"};
constexpr TexteAnsi kRepli11{
    "Comme il s'agit vraisemblablement d'un PFP1 ou PFP2, la ligne a cependant été transférée "
    "avec une valeur = 11"};
constexpr TexteAnsi kRepli99{"La ligne a cependant été transférée avec une valeur = 99"};

// What the caller passes in, so that a text left untouched shows.
constexpr std::string_view kPassee = "vv";

// What one call leaves behind, copied out because the state it ran on ends with Ecrire.
struct Resultat {
  bool ecrit;
  std::string valeur;
  std::vector<std::string> log;
  std::int64_t erreurs;
};

// Runs one call on a state of its own, so log and erreurs belong to that call alone. The string
// holds exactly the 2 columns that are written.
Resultat Ecrire(std::int32_t Theme, double PrecPlan, std::int32_t FiabPlan) {
  test::EtatAvecLog essai;
  std::string valeur(kPassee);
  const bool ecrit = EcrireChampValeur(essai.etat, valeur.data(), Theme, PrecPlan, FiabPlan);
  std::vector<std::string> log = essai.LignesLog();
  return {ecrit, valeur, log, essai.etat.NbErreursEcriture};
}

// The precision as the .ptp reader gives it.
double Lue(std::string_view texte) {
  // EXPECT and not ASSERT, which cannot be used in a function that returns a value: a text that
  // does not parse is reported and the case goes on.
  double valeur = 0.0;
  EXPECT_TRUE(LireDecimal(texte, valeur)) << texte;
  return valeur;
}

struct Cas {
  std::int32_t Theme;
  std::string_view PrecPlan;
  std::int32_t FiabPlan;
  std::string_view valeur;
  // Empty when the Valeur is found and agrees; otherwise the first line alone is counted.
  std::vector<std::string_view> messages;
};

// Derives three expectations from messages: empty means true, no log and no error; kIncoherent
// with kTransferee means false, two log lines and one error.
void Verifier(const Cas& c) {
  SCOPED_TRACE(testing::Message() << "Theme " << c.Theme << ", PrecPlan " << c.PrecPlan
                                  << ", FiabPlan " << c.FiabPlan);
  const Resultat resultat = Ecrire(c.Theme, Lue(c.PrecPlan), c.FiabPlan);
  std::vector<std::string> log;
  for (const std::string_view message : c.messages)
    log.push_back("ECRITURE: ligne 0: " + std::string(message));
  EXPECT_EQ(resultat.valeur, c.valeur);
  EXPECT_EQ(resultat.log, log);
  EXPECT_EQ(resultat.ecrit, c.messages.empty());
  EXPECT_EQ(resultat.erreurs, c.messages.empty() ? 0 : 1);
}

// 8.2 is Valeur 62 in its first scale column and 100.2 the same Valeur in its last, so both ends
// of the columns are reached.
TEST(PrecisionEnValeur, FoundPrecisionWithItsReliability) {
  const Cas cas[] = {
      {2, "3.3", 1, "13", {}},     {6, "13.7", 1, "17", {}},     {81, "20.2", 1, "62", {}},
      {2, "8.2", 1, "62", {}},     {2, "100.2", 1, "62", {}},    {2, "8.20", 1, "62", {}},
      {76, "8.5", 2, "65", {}},    {82, "8.5", 2, "65", {}},     {1, "2.1", 1, "11", {}},
      {81, "230.9", 2, "89", {}},  {83, "230.9", 2, "89", {}},   {6, "135.7", 1, "57", {}},
      {73, "24.7", 2, "27", {}},   {86, "150.6", 1, "76", {}},   {71, "12.2", 1, "52", {}},
      // Every code but 1 counts as not reliable.
      {3, "3.5", 2, "15", {}},     {3, "3.5", 0, "15", {}},      {3, "3.5", 3, "15", {}},
      {72, "18.8", -1, "88", {}},
  };
  for (const Cas& c : cas) Verifier(c);
}

// Both directions of disagreement: 13.7 is not reliable in the table of topic 2, yet code 1 is
// passed; 24.7 is reliable in that of topic 6, yet code 2 is passed.
TEST(PrecisionEnValeur, FoundPrecisionWithTheOtherReliabilityKeepsItsValeur) {
  const Cas cas[] = {
      {2, "13.7", 1, "17", {kIncoherent, kTransferee}},
      {6, "8.5", 1, "65", {kIncoherent, kTransferee}},
      {71, "2.1", 2, "11", {kIncoherent, kTransferee}},
      {1, "8.8", 1, "68", {kIncoherent, kTransferee}},
      {73, "3.3", 0, "13", {kIncoherent, kTransferee}},
      {82, "230.9", 1, "89", {kIncoherent, kTransferee}},
      {6, "24.7", 2, "27", {kIncoherent, kTransferee}},
  };
  for (const Cas& c : cas) Verifier(c);
}

// The undefined marker and column 7 fill the same entries as the precisions but never match.
TEST(PrecisionEnValeur, PrecisionNotInTheTableGetsTheFallBack) {
  // 8.25 falls between two tenths, 8.5 belongs to Valeur 65, which PF leaves undefined, and 1 is
  // the undefined marker without its sign. The fall-back follows the group: 11 for PF topics, 99
  // for the others.
  const Cas cas[] = {
      {1, "3.3", 1, "11", {kAucune, kRepli11}},    {6, "2.1", 1, "99", {kAucune, kRepli99}},
      {86, "8.25", 1, "99", {kAucune, kRepli99}},  {1, "8.5", 2, "11", {kAucune, kRepli11}},
      {83, "8.1", 1, "99", {kAucune, kRepli99}},   {71, "230.5", 2, "11", {kAucune, kRepli11}},
      {2, "-1", 1, "99", {kAucune, kRepli99}},     {6, "-1.0", 2, "99", {kAucune, kRepli99}},
      {81, "-1", 2, "11", {kAucune, kRepli11}},    {3, "0", 1, "99", {kAucune, kRepli99}},
      {1, "0.0", 2, "11", {kAucune, kRepli11}},    {72, "1", 1, "99", {kAucune, kRepli99}},
  };
  for (const Cas& c : cas) Verifier(c);
}

// The single message shows that no fall-back is tried here. The extreme integers would catch a
// topic used as an index without a range check.
TEST(PrecisionEnValeur, TopicWithoutTableLeavesTheText) {
  constexpr std::int32_t kThemes[] = {
      10, 0, -1, 4, 5, 7, 9, 11, 70, 74, 77, 79, 80, 84, 85, 87, 89, 99,
      std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t theme : kThemes) Verifier({theme, "3.3", 1, kPassee, {kThemeNonSupporte}});
}

// PF holds 3.1 and 3.2 but no 3.3, which is Valeur 13 in the other two tables.
TEST(PrecisionEnValeur, SamePrecisionDependsOnTheTopicGroup) {
  for (const std::int32_t theme : {2, 3, 6, 72, 73, 76, 82, 83, 86})
    Verifier({theme, "3.3", 1, "13", {}});
  for (const std::int32_t theme : {1, 71, 81}) Verifier({theme, "3.3", 1, "11", {kAucune, kRepli11}});
}

// What any faster search must keep: each precision a table defines, in any column, finds its own
// Valeur.
TEST(PrecisionEnValeur, EveryDefinedPrecisionFindsItsValeur) {
  const test::EtatDeTest essai;
  struct Groupe {
    std::int32_t Theme;
    const TableValeurs& table;
  };
  const Groupe groupes[] = {{81, essai.etat.Tables.TableValeursPF},
                            {76, essai.etat.Tables.TableValeursBF},
                            {83, essai.etat.Tables.TableValeursCSOD}};
  for (const auto& [theme, table] : groupes) {
    for (std::size_t valeur = 1; valeur < table.size(); ++valeur) {
      // Stops before column 7, whose 0.0 is not the undefined marker and would be taken for a
      // precision to find.
      for (std::size_t colonne = 0; colonne < 7; ++colonne) {
        const double precision = table[valeur].PrecPlan[colonne];
        if (precision == kNonDefini) continue;
        SCOPED_TRACE(testing::Message() << "Theme " << theme << ", PrecPlan " << precision);
        // The code passed agrees with the entry, so nothing may be logged. Getting this Valeur
        // back also needs the precision to occur only once in its table.
        const Resultat resultat = Ecrire(theme, precision, table[valeur].FiabPlan ? 1 : 2);
        EXPECT_TRUE(resultat.ecrit);
        EXPECT_EQ(resultat.valeur, std::to_string(valeur));
        EXPECT_TRUE(resultat.log.empty());
      }
    }
  }
}

}  // namespace
}  // namespace morvalis

namespace morvalis {
namespace {

// The plain scan the search must agree with: Valeur 1 to 100, columns 0 to 6, first equal,
// defined precisions only.
std::string ValeurParParcours(const TableValeurs& table, double precision, const char* repli) {
  // Ascending order settles a tie: the lowest Valeur wins, then its lowest column. The test on
  // kNonDefini keeps a searched -1.0 from matching undefined columns.
  for (std::size_t valeur = 1; valeur <= 100; ++valeur)
    for (std::size_t colonne = 0; colonne < 7; ++colonne)
      if (table[valeur].PrecPlan[colonne] != kNonDefini && table[valeur].PrecPlan[colonne] == precision)
        return std::to_string(valeur);
  return repli;
}

TEST(PrecisionEnValeur, FindsWhatTheScanFindsForEveryPrecisionAndItsNeighbours) {
  test::EtatAvecLog essai;
  struct Groupe {
    std::int32_t theme;
    const TableValeurs& table;
    const char* repli;
  };
  const Groupe groupes[] = {{81, essai.etat.Tables.TableValeursPF, "11"},
                            {76, essai.etat.Tables.TableValeursBF, "99"},
                            {72, essai.etat.Tables.TableValeursCSOD, "99"}};
  // 231.0 is the first tenth past the index, whose 2310 slots end at 230.9.
  std::vector<double> precisions = {-1.0, -0.0, 0.0, 0.05, 1e-300, 1e300, 231.0, 409.6, 1e15};
  for (double dixiemes = 0; dixiemes <= 2400; ++dixiemes) {
    // A whole count divided by 10 gives the double nearest the decimal, so 82 gives the same 8.2
    // as the text does. Its neighbouring doubles must get the fall-back, whereas a search that
    // rounded to the nearest tenth would answer 62.
    const double precision = dixiemes / 10.0;
    precisions.push_back(precision);
    precisions.push_back(std::nextafter(precision, 0.0));
    precisions.push_back(std::nextafter(precision, 1e9));
    precisions.push_back(precision + 0.05);
  }
  for (const auto& groupe : groupes) {
    for (const double precision : precisions) {
      // Blanked each time so that the previous text cannot pass for an answer. Code 1 serves
      // throughout, since a disagreeing reliability does not change the Valeur written.
      std::string valeur = "  ";
      EcrireChampValeur(essai.etat, valeur.data(), groupe.theme, precision, 1);
      EXPECT_EQ(valeur, ValeurParParcours(groupe.table, precision, groupe.repli))
          << groupe.theme << ' ' << precision;
    }
  }
}

}  // namespace
}  // namespace morvalis
