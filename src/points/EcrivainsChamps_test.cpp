/*
 * Checks the field writers one at a time, by the text they leave in their columns and by the error
 * they log. The first test runs a table of small lambdas, each calling one writer with one value,
 * through a shared checker. The second drives the topic writers directly, because their failures
 * leave blanks that are compared too.
 */
#include "points/EcrivainsChamps.h"

#include <gtest/gtest.h>

#include "testing/CasEcrivain.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EtatAvecLog;
using Lignes = std::vector<std::string>;

TEST(EcrivainsChamps, FixedWidthTextsAndTheirFailures) {
  // Each case holds the call, the expected text and the expected message; where a message is
  // expected the text is left empty, since a refused field has no meaningful columns.
  const test::CasEcrivain cas[] = {
      {[](EtatGlobal& e, char* t) { return EcrireCommune(e, t, 5); }, "   5", ""},
      {[](EtatGlobal& e, char* t) { return EcrireCommune(e, t, 400); }, " 400", ""},
      {[](EtatGlobal& e, char* t) { return EcrireCommune(e, t, 12345); }, "",
       "Problème lors de l'écriture du numéro de commune"},
      {[](EtatGlobal& e, char* t) { return EcrirePlan(e, t, 2999); }, "2999", ""},
      {[](EtatGlobal& e, char* t) { return EcrirePlan(e, t, 0); }, "    ", ""},
      {[](EtatGlobal& e, char* t) { return EcrirePlan(e, t, -1234); }, "",
       "Problème lors de l'écriture du numéro de plan"},
      {[](EtatGlobal& e, char* t) { return EcrireNumeroPoint(e, t, "   1234     "); },
       "        1234", ""},
      {[](EtatGlobal& e, char* t) { return EcrireNumeroPoint(e, t, "0012"); },
       "        0012", ""},
      {[](EtatGlobal& e, char* t) { return EcrireNumeroPoint(e, t, "1234567890123"); },
       "123456789012", ""},
      {[](EtatGlobal& e, char* t) { return EcrireNature(e, t, 6); }, " 6", ""},
      {[](EtatGlobal& e, char* t) { return EcrireNature(e, t, 0); }, "",
       "Problème lors de l'écriture de la nature"},
      {[](EtatGlobal& e, char* t) { return EcrireFichePFP3(e, t, 1); }, "O", ""},
      {[](EtatGlobal& e, char* t) { return EcrireFichePFP3(e, t, 2); }, "N", ""},
      {[](EtatGlobal& e, char* t) { return EcrireFichePFP3(e, t, 3); }, " ", ""},
      {[](EtatGlobal& e, char* t) { return EcrireFichePFP3(e, t, 0); }, " ", ""},
      {[](EtatGlobal& e, char* t) { return EcrireValeurLue(e, t, 13); }, "13", ""},
      {[](EtatGlobal& e, char* t) { return EcrireValeurLue(e, t, 0); }, " 0", ""},
      {[](EtatGlobal& e, char* t) { return EcrireValeurLue(e, t, 100); }, "",
       "Problème lors de l'écriture du champ Valeur"},
      {[](EtatGlobal& e, char* t) { return EcrireCoordY(e, t, 600123.4564); }, " 600123.456", ""},
      {[](EtatGlobal& e, char* t) { return EcrireCoordY(e, t, 2600123.4565); }, "2600123.457", ""},
      {[](EtatGlobal& e, char* t) { return EcrireCoordY(e, t, 26001234.5); }, "",
       "Problème lors de l'écriture de la coordonnée Y"},
      {[](EtatGlobal& e, char* t) { return EcrireCoordX(e, t, -99999.9999); }, "-100000.000", ""},
      {[](EtatGlobal& e, char* t) { return EcrireCoordX(e, t, -1200000.0); }, "",
       "Problème lors de l'écriture de la coordonnée X"},
      {[](EtatGlobal& e, char* t) { return EcrireAltitude(e, t, 0.0); }, "        ", ""},
      {[](EtatGlobal& e, char* t) { return EcrireAltitude(e, t, 456.78); }, " 456.780", ""},
      {[](EtatGlobal& e, char* t) { return EcrireAltitude(e, t, 0.0004); }, "    .000", ""},
      {[](EtatGlobal& e, char* t) { return EcrireAltitude(e, t, 9999.999); }, "9999.999", ""},
      {[](EtatGlobal& e, char* t) { return EcrireAltitude(e, t, 10000); }, "",
       "Problème lors de l'écriture de l'altitude"},
  };
  test::VerifierEcrivains(cas);
}

// With the situation flag set, the point's own topic plays no part: 10, refused by itself, gives
// "02" under situation 2, and 1 gives "03" under situation 3.
TEST(EcrireTheme, TopicTableAndSituationTopic) {
  struct CasTheme {
    std::int32_t theme;
    std::int32_t situation;
    bool estSituation;
    const char* texte;
    bool ecrit;
  };
  const CasTheme cas[] = {
      {1, 0, false, "01", true},   {9, 0, false, "09", true},  {73, 0, false, "73", true},
      {99, 0, false, "99", true},  {10, 0, false, "  ", false}, {5, 0, false, "  ", false},
      {0, 0, false, "  ", false},  {10, 2, true, "02", true},  {10, 3, true, "03", true},
      {1, 3, true, "03", true},    {10, 0, true, "  ", false}, {10, 6, true, "  ", false},
  };
  for (const auto& c : cas) {
    // A new state for each case keeps the log checked below free of earlier cases' errors.
    EtatAvecLog t;
    // The question marks show that both columns are overwritten, even on failure, when two blanks
    // must replace them.
    std::string texte = "??";
    EXPECT_EQ(EcrireThemePtp(t.etat, texte.data(), c.theme, c.situation, c.estSituation),
              c.ecrit);
    EXPECT_EQ(texte, c.texte) << c.theme << ' ' << c.situation;
    // Without the flag both writers must agree, so a refused topic is logged twice here, once by
    // each.
    if (!c.estSituation) {
      std::string ptv = "??";
      EXPECT_EQ(EcrireThemePtv(t.etat, ptv.data(), c.theme), c.ecrit);
      EXPECT_EQ(ptv, c.texte);
    }
    const auto lignes = t.LignesLogUtf8();
    for (const auto& ligne : lignes)
      EXPECT_EQ(ligne, "ECRITURE: ligne 0: Problème lors de l'écriture du thème");
    // The loop above passes on an empty log, so this check is what requires a message on failure
    // and none on success.
    EXPECT_EQ(lignes.empty(), c.ecrit);
  }
}

}  // namespace
}  // namespace morvalis
