/*
 * Runs the .pts to .ptv conversion on source text held in memory and compares what it leaves:
 * target bytes, log header, messages and closing counts. Convertir hands the text to the test
 * harness and returns the files of the run, which the tests then read by index. One test uses five
 * lines chosen for their topics, the other the bundled lot-12 file. A refused line leaves no
 * target line, so target indexes fall behind source indexes as refusals build up.
 */
#include "conversion/ConvertirPtDCEnPtVal.h"

#include <gtest/gtest.h>

#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Lignes = std::vector<std::string>;

//   1  4         14   19 22 25        35        45      53              69
const Lignes kSource = {
    "138  14      1001  1 12 567412.118118203.457 452.316                borne",
    "138  14      2001  1 13 567401.225118220.118",
    "138  15      2002  6 64 567655.481118590.715",
    "400   3      8101  6 23 569104.775117984.3301012.345                sign.",
    "401  14      2003  1 13  67412.118118203.457",
};

// The harness calls its last argument with the state alone, so the lambda carries the situation
// topic into the call.
test::FichiersDeConversion Convertir(const std::string& source, std::int32_t themeSituation) {
  return test::ExecuterSurSource(source, ".pts", ".ptv", [&](EtatGlobal& etat) {
    return ConvertirPtDCEnPtVal(etat, themeSituation);
  });
}


// After X without an altitude: a blank, eight blanks for the altitude and eight more. The comment,
// a blank and an empty type follow.
const std::string kSansAltitude(17, ' ');

TEST(ConvertirPtDCEnPtVal, DerivedTopicsValeurAsReadAndTheSituationTopic) {
  // Both situation topics run on the same source, so the prefix of the third target line is the
  // one difference expected between the two targets.
  for (const std::int32_t situation : {2, 3}) {
    const auto resultat = Convertir(test::TexteCrLf(kSource), situation);
    const std::string themeSituation = situation == 2 ? "02" : "03";
    //                1 3   7   11          23 26    33          45          57      65      73
    EXPECT_EQ(resultat.cible,
              test::TexteCrLf({"01 138  14        1001 1 R 12.   567412.118  118203.457  452.316        borne ",
                     "06 138  14        2001 1 R 13.   567401.225  118220.118" + kSansAltitude + " ",
                     themeSituation + " 138  15        2002 5 R 64.   567655.481  118590.715" +
                         kSansAltitude + " ",
                     "01 400   3        8101 5 R 23.   569104.775  117984.330 1012.345        sign. "}));
    // Six header lines and four closing counts make ten, the least a finished log holds; the
    // assertion stops the test before the indexes below could run past the end.
    ASSERT_GE(resultat.journal.size(), 10u);
    EXPECT_EQ(resultat.journal[0], "Traduction de fichier de point de DC en Valeur");
    EXPECT_EQ(resultat.journal[2], "Fichier source:");
    EXPECT_EQ(resultat.journal[3], resultat.nomSource);
    EXPECT_EQ(resultat.journal[4], "Fichier cible:");
    EXPECT_EQ(resultat.journal[5], resultat.nomCible);
    EXPECT_EQ(test::Messages(resultat.journal),
              (Lignes{"LECTURE: ligne 5: Le numéro de commune: '401' n'est pas valide",
                      "LECTURE: ligne 5: La coordonnée Y: '67412.118' doit être au millimètre",
                      kSource[4]}));
    // Errors are counted by refused field, not by line: the single bad line adds 2.
    EXPECT_EQ(test::Bilan(resultat.journal),
              (Lignes{"5 ligne(s) lues dans le fichier source",
                      "0 ligne(s) ignorée(s) lors de la conversion",
                      "2 erreur(s) constatée(s) lors de la lecture du fichier source",
                      "0 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"}));
  }
}

TEST(ConvertirPtDCEnPtVal, BundledExample) {
  const std::string texte = test::LireFichier(MORVALIS_EXAMPLES_DIR "/lot-12.pts");
  const Lignes source = test::Lignes(texte);
  ASSERT_EQ(source.size(), 27u);
  const auto resultat = Convertir(texte, 2);

  const Lignes cible = test::Lignes(resultat.cible);
  // Six source lines are refused (11, 16, 17, 23, 24 and 26), and 27 - 6 = 21.
  ASSERT_EQ(cible.size(), 21u);
  EXPECT_EQ(cible[0], "01 138  14        1001 1 R 12.   567412.118  118203.457  452.316        chev. ");
  EXPECT_EQ(cible[9], "06 138  15        2006 5 R 53.   567622.694  118577.329" + kSansAltitude + " ");
  EXPECT_EQ(cible[11], "02 138  27        3001 5 R 64.   568031.742  118826.609" + kSansAltitude +
                           "angle ");
  // The target is compared as raw Windows-1252 bytes, where F4 is the o with a circumflex.
  EXPECT_EQ(cible[13], "02 138  27        3003 5 R 86.   568077.905  118833.481  461.230        cl\xF4t. ");
  // Commune 400 is topic 1 even for a situation point.
  EXPECT_EQ(cible[16], "01 400   3        8102 5 R 66.   569233.018  118021.447" + kSansAltitude +
                           "borne ");
  // The last target line comes from the last source line: index 20 plus the six refused lines
  // gives source[26].
  EXPECT_EQ(cible[20], "06 138  15        2009 5 R 57.   567713.465  118519.390" + kSansAltitude +
                           "mur   ");

  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"LECTURE: ligne 11: La valeur: '61' n'est pas valide", source[10],
                    "LECTURE: ligne 16: La nature: '7' n'est pas valide", source[15],
                    "LECTURE: ligne 17: La coordonnée Y: '568110.38' doit être au millimètre",
                    source[16],
                    "LECTURE: ligne 23: L'altitude: '512,40' n'est pas valide", source[22],
                    "LECTURE: ligne 24: Le numéro de commune: '  0' n'est pas valide",
                    "LECTURE: ligne 24: La coordonnée X: '15230.000' doit être au millimètre",
                    source[23],
                    "LECTURE: ligne 26: Le numéro de point: '20A8' n'est pas valide", source[25]}));
  EXPECT_EQ(test::Bilan(resultat.journal),
            (Lignes{"27 ligne(s) lues dans le fichier source",
                    "0 ligne(s) ignorée(s) lors de la conversion",
                    "7 erreur(s) constatée(s) lors de la lecture du fichier source",
                    "0 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"}));
}

}  // namespace
}  // namespace morvalis
