/*
 * Checks the .ptp to .ptv conversion, where the Valeur is looked up from a planimetric precision
 * and reliability. The tests cover three outcomes of that lookup: a match, a fallback that still
 * writes the line, and a refusal that writes nothing. They also pin the log layout, the line ends
 * the reader accepts, short lines and an empty source. Convertir takes raw text rather than a list
 * of lines, so that a test can choose its own line ends.
 */
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Lignes = std::vector<std::string>;

// Columns:            1 3   7   11          23 26   32          44          56       66    72          86
const Lignes kSource = {
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB",
    "02  12  34        1002 3OO 13.7 2600200.000 1200500.000                             ",
    "06  12  34        1003 2No  2.1 2600300.500 1200600.250   12.500 N  5.0 mur          M1",
    "04  12  34        1004 1 O  3.3 2600400.000 1200700.000                             ",
    "    12  34        1005 5 O  3.3 2600500.000 1200800.000                             ",
};

test::FichiersDeConversion Convertir(const std::string& source) {
  return test::ExecuterSurSource(source, ".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal);
}


TEST(ConvertirPtPrecFiabEnPtVal, ValeurFoundFallenBackOrRefused) {
  const auto resultat = Convertir(test::TexteCrLf(kSource));
  EXPECT_EQ(resultat.cible,
            test::TexteCrLf({"01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB",
                   "02  12  34        1002 3 R 17.  2600200.000 1200500.000                              ",
                   "06  12  34        1003 2 R 99.  2600300.500 1200600.250   12.500        mur          M1"}));
  // A line that is written despite a problem gets a second message saying so, before the source
  // line is quoted. A line that is not written lacks that message.
  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"ECRITURE: ligne 2: Le couple PrecPlan-FiabPlan n'est pas cohérent",
                    "ECRITURE: ligne 2: La ligne a cependant été transférée",
                    kSource[1],
                    "ECRITURE: ligne 3: Aucune Valeur ne correspond à ces PrecPlan FiabPlan",
                    "ECRITURE: ligne 3: La ligne a cependant été transférée avec une valeur = 99",
                    kSource[2],
                    "ECRITURE: ligne 4: Problème lors de l'écriture du champ Valeur: thème non "
                    "supporté",
                    kSource[3],
                    "ECRITURE: ligne 5: Problème lors de l'écriture du thème",
                    "ECRITURE: ligne 5: Problème lors de l'écriture du champ Valeur: thème non "
                    "supporté",
                    kSource[4]}));
  EXPECT_EQ(Lignes(resultat.journal.end() - 4, resultat.journal.end()),
            (Lignes{"5 ligne(s) lues dans le fichier source",
                    "0 ligne(s) ignorée(s) lors de la conversion",
                    "0 erreur(s) constatée(s) lors de la lecture du fichier source",
                    "5 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"}));
  // The first count is 38 characters and its CRLF makes 40. It holds no accented letter, so it
  // compares equal in either encoding.
  EXPECT_EQ(resultat.bilan.substr(0, 40), "5 ligne(s) lues dans le fichier source\r\n");
}

TEST(ConvertirPtPrecFiabEnPtVal, LogHeaderAndCleanRun) {
  const auto resultat = Convertir(test::TexteCrLf({kSource[0]}));
  // Exactly ten lines: six of header and four of counts, with no message between them. A change to
  // the header length shifts the indexes used throughout these tests.
  ASSERT_EQ(resultat.journal.size(), 10u);
  EXPECT_EQ(resultat.journal[0], "Traduction de fichier de point de Prec/Fiab en Valeur");
  // The date and time are compared exactly, so the run must take them from the test state and not
  // from the machine's clock.
  EXPECT_EQ(resultat.journal[1], "18-Dec-2026, 09:30:05");
  EXPECT_EQ(resultat.journal[2], "Fichier source:");
  EXPECT_EQ(resultat.journal[3], resultat.nomSource);
  EXPECT_EQ(resultat.journal[4], "Fichier cible:");
  EXPECT_EQ(resultat.journal[5], resultat.nomCible);
  EXPECT_EQ(resultat.journal[6], "1 ligne(s) lues dans le fichier source");
}

TEST(ConvertirPtPrecFiabEnPtVal, LineEndsAndShortOrEmptyLines) {
  // A lone LF, a lone CR, a line that ends right after X, an empty last line and no final line end.
  const std::string source =
      "01  12  34        1001 1OO  4.2 2600123.456 1200456.789\n"
      "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2\r"
      "\r\n"
      "01  12  34        1001 1OO  4.2 2600123.456 1200456.7";
  const auto resultat = Convertir(source);
  EXPECT_EQ(resultat.cible,
            test::TexteCrLf({"01  12  34        1001 1OR 22.  2600123.456 1200456.789" + std::string(18, ' '),
                   "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780" + std::string(9, ' '),
                   "01  12  34        1001 1OR 22.  2600123.456 1200456.700" + std::string(18, ' ')}));
  ASSERT_GE(resultat.journal.size(), 10u);
  // The empty third line: every field that needs characters is refused, with an empty text.
  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"LECTURE: ligne 3: Le numéro de commune: '' n'est pas valide",
                    "LECTURE: ligne 3: Le numéro de plan: '' n'est pas valide",
                    "LECTURE: ligne 3: Le numéro de point: '' n'est pas valide",
                    "LECTURE: ligne 3: La nature: '' n'est pas valide",
                    "LECTURE: ligne 3: La fiabilite planimétrique: '' n'est pas valide",
                    "LECTURE: ligne 3: La précision planimétrique: '' n'est pas valide",
                    "LECTURE: ligne 3: La coordonnée Y: '' n'est pas valide",
                    "LECTURE: ligne 3: La coordonnée X: '' n'est pas valide", ""}));
  // The first of the four closing counts: the refused empty line and the unterminated last one
  // both count as read.
  EXPECT_EQ(resultat.journal.end()[-4], "4 ligne(s) lues dans le fichier source");
}

// No line is read, yet the log keeps its header and its four counts; indexes 6 and 9 are the first
// and last of these.
TEST(ConvertirPtPrecFiabEnPtVal, EmptySourceGivesEmptyTargetAndZeroStatistics) {
  const auto resultat = Convertir("");
  EXPECT_EQ(resultat.cible, "");
  ASSERT_EQ(resultat.journal.size(), 10u);
  EXPECT_EQ(resultat.journal[6], "0 ligne(s) lues dans le fichier source");
  EXPECT_EQ(resultat.journal[9], "0 erreur(s) constatée(s) lors de l'écriture dans le fichier cible");
}

}  // namespace
}  // namespace morvalis
