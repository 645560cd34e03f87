/*
 * Checks the .ptv to .ptp conversion, which turns a Valeur back into precisions and reliabilities.
 * The scale and the situation topic are arguments of Convertir, and the tests vary them over the
 * same source lines to show which results depend on them. The last test looks at state kept
 * between lines: values are read into one point that is used again, so a refused or short line
 * must not leak into the next.
 */
#include "conversion/ConvertirPtValEnPtPrecFiab.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Lignes = std::vector<std::string>;

// Columns:            1 3   7   11          23 26 28   33          45          57      65      73          86
const Lignes kSource = {
    "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB",
    "    12  34        1002 5 R 62.  2600200.000 1200500.000                              ",
    "06  12  34        1003 2NR 17.    2600300.5  1200600.25     12.5        mur          M1",
    "04  12  34        1004 1 R 13.  2600400.000 1200700.000                              ",
    "    12  34        1005 1 R 13.  2600500.000 1200800.000                              ",
    "010401  34        100601 R 22.  2600600.000 1200900.000                              ",
};

// The scale and topic reach the conversion through the lambda, because the harness passes it the
// state alone.
test::FichiersDeConversion Convertir(const Lignes& source, std::int16_t echelle, std::int32_t theme) {
  return test::ExecuterSurSource(test::TexteCrLf(source), ".ptv", ".ptp", [&](EtatGlobal& etat) {
    return ConvertirPtValEnPtPrecFiab(etat, echelle, theme);
  });
}


TEST(ConvertirPtValEnPtPrecFiab, WithScaleAndSituationTopic) {
  const auto resultat = Convertir(kSource, 3, 2);
  EXPECT_EQ(resultat.cible,
            test::TexteCrLf({"01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB",
                   "02  12  34        1002 5 O 20.2 2600200.000 1200500.000                              ",
                   "06  12  34        1003 2NO 13.7 2600300.500 1200600.250   12.500        mur          M1"}));
  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"ECRITURE: ligne 4: Problème lors de l'écriture des champs PrecPlan et "
                    "FiabPlan: thème non supporté",
                    kSource[3],
                    "ECRITURE: ligne 5: Problème lors de l'écriture du thème",
                    kSource[4],
                    "LECTURE: ligne 6: Le numéro de commune: '0401' n'est pas valide",
                    "LECTURE: ligne 6: La nature: '01' n'est pas valide",
                    kSource[5]}));
  EXPECT_EQ(test::Bilan(resultat.journal),
            (Lignes{"6 ligne(s) lues dans le fichier source",
                    "0 ligne(s) ignorée(s) lors de la conversion",
                    "2 erreur(s) constatée(s) lors de la lecture du fichier source",
                    "2 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"}));
}

// Valeur 22 gives 4.2 and 8.2 with scale code 0 just as with scale 3, whereas Valeur 62 has no
// precision without a scale.
TEST(ConvertirPtValEnPtPrecFiab, WithoutScaleAndTopicOnlyCodesBelow59AndNoSituationPoint) {
  const auto resultat = Convertir({kSource[0], kSource[1]}, 0, 0);
  EXPECT_EQ(resultat.cible, test::TexteCrLf({"01  12  34        1001 1OO  4.2 2600123.456 1200456.789  "
                                   "456.780 O  8.2 borne        AB"}));
  // The writer goes on after the missing topic and also reports the missing precisions, then
  // quotes the line once.
  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"ECRITURE: ligne 2: Problème lors de l'écriture du thème",
                    "ECRITURE: ligne 2: Aucunes PrecPlan, FiabPlan définies pour cette valeur",
                    kSource[1]}));
}

// The precision of Valeur 62 follows the scale: 20.2 at scale code 3 above, 100.2 at scale code 6
// here. The latter fills its five columns, so no blank separates it from the O.
TEST(ConvertirPtValEnPtPrecFiab, OpenTopicCodeGivesTheOtherSituationTopic) {
  const auto resultat = Convertir({kSource[1]}, 6, 3);
  EXPECT_EQ(resultat.cible,
            test::TexteCrLf({"03  12  34        1002 5 O100.2 2600200.000 1200500.000                              "}));
}

TEST(ConvertirPtValEnPtPrecFiab, ARefusedLineLeavesItsReadValuesInThePoint) {
  // The second line's commune is refused but stored; its Valeur is refused and the first line's
  // kept. The third line sets neither comment nor type (it ends at column 55), yet they are read
  // as empty, never carried over.
  const Lignes source = {
      "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB",
      "01 999  34        1001 1OR 61.  2600123.456 1200456.789                              ",
      "01  12  34        1001 1OR 22.  2600123.456 1200456.789",
  };
  const auto resultat = Convertir(source, 3, 2);
  // The third line has no altitude either, so the 456.780 of the first line and its 8.2 must not
  // reappear.
  EXPECT_EQ(resultat.cible,
            test::TexteCrLf({"01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB",
                   "01  12  34        1001 1OO  4.2 2600123.456 1200456.789                  "}));
  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"LECTURE: ligne 2: Le numéro de commune: ' 999' n'est pas valide",
                    "LECTURE: ligne 2: La valeur: '61' n'est pas valide", source[1]}));
}

}  // namespace
}  // namespace morvalis
