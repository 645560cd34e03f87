/*
 * Checks the four texts EcrireChampsPrecFiab gives for a topic, value and scale, and what it
 * leaves in the buffers and the log when it refuses. Each case goes through Ecrire, which calls
 * the writer on a fresh state over known filler and gathers the answer, the texts, the log lines
 * and the error count. AttendreSucces and AttendreRefus then compare all four, so a refusal with
 * the wrong message or a changed buffer fails too. The cases run from defined entries to undefined
 * ones, then to topics without a table.
 */
#include "tables/ValeurEnPrecision.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

// The log is compared as the bytes read back, with no conversion to UTF-8, so the accented message
// has to be held in the log's own encoding.
constexpr TexteAnsi kThemeNonSupporte{
    "Problème lors de l'écriture des champs PrecPlan et FiabPlan: thème non supporté"};
// Expected for topics such as 1, 71 and 81; topics such as 6 or 2 get kAucunes, which names the
// planimetric fields only.
constexpr TexteAnsi kAucunesPF{
    "Aucunes PrecPlan, FiabPlan, PrecAlt, FiabAlt définies pour cette valeur"};
constexpr TexteAnsi kAucunes{"Aucunes PrecPlan, FiabPlan définies pour cette valeur"};

// PrecPlan, FiabPlan, PrecAlt, FiabAlt.
using Textes = std::array<std::string, 4>;

constexpr std::int16_t kMinimum = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kMaximum = std::numeric_limits<std::int16_t>::max();

// What the caller passes in, so that a text left untouched shows.
const Textes kPasses = {"ppppp", "f", "aaaaa", "g"};

struct Resultat {
  bool ecrit;
  Textes textes;
  std::vector<std::string> log;
  std::int64_t erreurs;
};

Resultat Ecrire(std::int32_t Theme, std::int16_t Valeur, std::int16_t CodeEchelle) {
  test::EtatAvecLog essai;
  // Each string is as wide as its columns (5, 1, 5, 1), so the writer replaces the filler in place
  // and the strings keep their lengths.
  Textes textes = kPasses;
  const bool ecrit = EcrireChampsPrecFiab(essai.etat, textes[0].data(), textes[1].data(),
                                          textes[2].data(), textes[3].data(),
                                          Theme, Valeur, CodeEchelle);
  // Reading the lines closes the log. The state and its scratch folder end with this function, so
  // the result holds copies.
  std::vector<std::string> log = essai.LignesLog();
  return {ecrit, textes, log, essai.etat.NbErreursEcriture};
}

// The number is 0 because the writer is called directly, with no source line read before it.
std::string LigneEcriture(std::string_view message) {
  return "ECRITURE: ligne 0: " + std::string(message);
}

void AttendreSucces(const Resultat& resultat, const Textes& attendus) {
  EXPECT_TRUE(resultat.ecrit);
  EXPECT_EQ(resultat.textes, attendus);
  EXPECT_TRUE(resultat.log.empty());
  EXPECT_EQ(resultat.erreurs, 0);
}

// A refusal is one counted line in the log.
void AttendreRefus(const Resultat& resultat, const Textes& attendus, std::string_view message) {
  EXPECT_FALSE(resultat.ecrit);
  EXPECT_EQ(resultat.textes, attendus);
  EXPECT_EQ(resultat.log, std::vector<std::string>{LigneEcriture(message)});
  EXPECT_EQ(resultat.erreurs, 1);
}

TEST(ValeurEnPrecision, DefinedValeursGiveTheirFourTexts) {
  struct Cas {
    std::int32_t Theme;
    std::int16_t Valeur;
    std::int16_t CodeEchelle;
    Textes attendus;
  };
  // Valeur 17 shows that the topic picks the table: its precision is 13.7 for topics 6, 2 and 10,
  // but its reliability is O for 6 and N for the other two. Numbers are right-aligned in five
  // columns, and a missing altimetric precision must give blanks, not the filler.
  const Cas cas[] = {
      {1, 22, 3, {"  4.2", "O", "  8.2", "O"}},
      {81, 68, 2, {" 11.8", "N", "     ", " "}},
      {6, 46, 5, {"116.6", "O", "     ", " "}},
      {10, 17, 1, {" 13.7", "N", "     ", " "}},
      {3, 89, 6, {"230.9", "N", "     ", " "}},
      {71, 52, 4, {" 12.2", "O", " 16.2", "O"}},
      {71, 62, 1, {"  8.2", "O", "     ", " "}},
      {1, 89, 6, {"230.9", "N", "     ", " "}},
      {6, 17, 2, {" 13.7", "O", "     ", " "}},
      {2, 17, 2, {" 13.7", "N", "     ", " "}},
      {76, 57, 1, {"135.7", "O", "     ", " "}},
      {86, 84, 4, {" 90.4", "O", "     ", " "}},
      {72, 75, 4, {" 60.5", "N", "     ", " "}},
      {83, 63, 1, {"  8.3", "O", "     ", " "}},
      {82, 13, 6, {"  3.3", "O", "     ", " "}},
      {73, 67, 3, {" 20.7", "N", "     ", " "}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "Theme " << c.Theme << ", Valeur " << c.Valeur
                                    << ", CodeEchelle " << c.CodeEchelle);
    AttendreSucces(Ecrire(c.Theme, c.Valeur, c.CodeEchelle), c.attendus);
  }
}

TEST(ValeurEnPrecision, BelowValeur59TheScaleIsNotRead) {
  constexpr std::int16_t kEchelles[] = {kMinimum, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, kMaximum};
  const std::pair<std::int32_t, std::int16_t> themesEtValeurs[] = {
      {1, 11}, {81, 42}, {6, 16}, {2, 35}, {10, 55}, {1, 13}, {6, 58}};
  for (const auto& [theme, valeur] : themesEtValeurs) {
    // Scale 0 serves as the reference, and every other scale, up to the limits of the type, must
    // give the same outcome. Topic 1 with Valeur 13 is an undefined entry, so a refusal is
    // compared this way as well.
    const Resultat reference = Ecrire(theme, valeur, 0);
    for (const std::int16_t echelle : kEchelles) {
      SCOPED_TRACE(testing::Message()
                   << "Theme " << theme << ", Valeur " << valeur << ", CodeEchelle " << echelle);
      const Resultat resultat = Ecrire(theme, valeur, echelle);
      EXPECT_EQ(resultat.ecrit, reference.ecrit);
      EXPECT_EQ(resultat.textes, reference.textes);
      EXPECT_EQ(resultat.log, reference.log);
    }
  }
}

// Undefined entries, a scale of 0 from 59 up (a run without a scale), and indexes or columns
// outside the table.
struct CasNonDefini {
  std::int32_t Theme;
  std::int16_t Valeur;
  std::int16_t CodeEchelle;
};

TEST(ValeurEnPrecision, UndefinedValeurInPFLeavesAllFourTexts) {
  const CasNonDefini cas[] = {
      {1, 13, 3},   {81, 63, 2},  {71, 0, 0},        {1, 100, 6}, {1, 59, 3},
      {1, 62, 0},   {1, 62, -1},  {1, 62, 8},        {1, 89, kMaximum},
      {1, -1, 0},   {71, 101, 1}, {81, kMaximum, 3}, {1, kMinimum, 0},
  };
  for (const auto& [theme, valeur, echelle] : cas) {
    SCOPED_TRACE(testing::Message()
                 << "Theme " << theme << ", Valeur " << valeur << ", CodeEchelle " << echelle);
    // This group is refused before anything is written, so even the altimetric columns keep the
    // filler.
    AttendreRefus(Ecrire(theme, valeur, echelle), kPasses, kAucunesPF);
  }
}

TEST(ValeurEnPrecision, UndefinedValeurInBFOrCSODStillBlanksTheAltimetricTexts) {
  const CasNonDefini cas[] = {
      {6, 11, 1},   {76, 52, 4},  {86, 0, 0},        {6, 62, 0},  {6, 62, 8},
      {76, 62, -1}, {6, 61, 6},   {86, -1, 2},       {6, 101, 3},
      {2, 62, 0},   {3, 59, 1},   {10, 58, 2},       {72, 90, 6}, {83, 100, 5},
      {82, 21, 1},  {73, kMinimum, 2}, {2, kMaximum, 6}, {10, 89, kMinimum},
  };
  for (const auto& [theme, valeur, echelle] : cas) {
    SCOPED_TRACE(testing::Message()
                 << "Theme " << theme << ", Valeur " << valeur << ", CodeEchelle " << echelle);
    // The altimetric columns come back blank although the call fails, while the planimetric ones
    // keep the filler. A caller cannot take False to mean that its buffers are unchanged.
    AttendreRefus(Ecrire(theme, valeur, echelle), {"ppppp", "f", "     ", " "}, kAucunes);
  }
}

TEST(ValeurEnPrecision, TopicWithoutTableLeavesAllFourTexts) {
  constexpr std::int32_t kThemes[] = {
      0,  -1, 4,  5,  7,  8,  9,  11, 70, 74, 75, 77, 79, 80, 84, 85, 87, 89, 99,
      std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
  for (const std::int32_t theme : kThemes) {
    SCOPED_TRACE(testing::Message() << "Theme " << theme);
    // Valeur 62 at scale 1 is defined for topic 71, so the refusal here comes from the topic
    // alone.
    AttendreRefus(Ecrire(theme, 62, 1), kPasses, kThemeNonSupporte);
  }
}

}  // namespace
}  // namespace morvalis
