/*
 * Checks the .ptp to .ptm conversion, above all the three ways a line can fail to reach the
 * target: ignored for its topic, refused by the reader, or refused by the writer. Convertir joins
 * the given lines with CRLF and runs them through the harness; the last test goes through Main
 * with real file names instead. The tests share kSource and pick lines from it by index, so
 * inserting a line there shifts both those indexes and the line numbers in the expected messages.
 */
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"

#include <gtest/gtest.h>

#include "io/Windows1252.h"
#include "shell/MorvalisMain.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Lignes = std::vector<std::string>;

//   1 3   7   11          23 26    32          44          56        66    72            86
const Lignes kSource = {
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB",
    "06  12  34        1003 6NN 13.7 2600300.500 1200600.250                 mur          M1",
    "71  12  34        7101 1 O  3.1 2600400.000 1200700.000                 cheville     CH",
    "    12  34        1005 5 O  3.3 2600500.000 1200800.000",
    "04  12  34        1004 1 O  3.3 2600400.000 1200700.000",
    "07  12  34        1006 1 O  3.3 2600400.000 1200700.000",
    "09  12  34        1007 1 O  3.3 2600400.000 1200700.000",
    "02  12  34        3001 2 O  7.4  600052.118  200841.270",
    "71  12  34        7102 7 O  3.1 2600400.000 1200700.000",
    "03 400  27        4001 3 N1000. 2600400.000 1200700.000",
    "03 400  27        4002 4 N 99.9 2600400.000 1200700.000   12.500 N 10.0",
};

test::FichiersDeConversion Convertir(const Lignes& source) {
  return test::ExecuterSurSource(test::TexteCrLf(source), ".ptp", ".ptm", ConvertirPtPrecFiabEnPtTQ27);
}


// The same four counts as in the log, as the run also returns them in one text: Windows-1252 bytes
// with a CRLF after each line, the last included.
constexpr TexteAnsi kBilanConsole{
    "11 ligne(s) lues dans le fichier source\r\n"
    "2 ligne(s) ignorée(s) lors de la conversion\r\n"
    "1 erreur(s) constatée(s) lors de la lecture du fichier source\r\n"
    "4 erreur(s) constatée(s) lors de l'écriture dans le fichier cible\r\n"};

// Topics 4, 7 and 9 share this wording, so it is kept once for the three expected messages.
const std::string kThemeNonSupporte =
    "Problème lors de l'écriture du thème, ce thème n'est pas supporté";

// Topics 4, 7 and 9 pass the filter and fail in the writer, which logs and counts them, whereas
// topic 71 and a blank topic are dropped silently before it.
TEST(ConvertirPtPrecFiabEnPtTQ27, TopicFilterIgnoresWhileTopics4_7_9AreWriteErrors) {
  // Topics 1, 6, 2 and 3 become PF, BF, CS and OD. Commune 12 and plan 34 are padded with zeros to
  // 0012 and 000034, and reliabilities O and N become 0 and 1. The comment and type of the first
  // line, borne and AB, are not carried over.
  const auto resultat = Convertir(kSource);
  //                                1  4            17           30   35          47          59     66       75
  EXPECT_EQ(resultat.cible, test::TexteCrLf({"PF KX0012000034         1001 00   2600123.456 1200456.789 0  4.2  456.780 0  8.2",
                                   "BF KX0012000034         1003 6111 2600300.500 1200600.250 1 13.7",
                                   "CS KX0012000034         3001 2101  600052.118  200841.270 0  7.4",
                                   "OD KX0400000027         4002 4101 2600400.000 1200700.000 1 99.9   12.500 1 10.0"}));
  // Guards the header indexes below: a log shorter than ten lines would make them read past its
  // end.
  ASSERT_GE(resultat.journal.size(), 10u);
  EXPECT_EQ(resultat.journal[0], "Traduction de fichier de point de Prec/Fiab en TQ27");
  EXPECT_EQ(resultat.journal[2], "Fichier source:");
  EXPECT_EQ(resultat.journal[3], resultat.nomSource);
  EXPECT_EQ(resultat.journal[4], "Fichier cible:");
  EXPECT_EQ(resultat.journal[5], resultat.nomCible);
  // Topics 71 and blank leave nothing in the log; the line the reader refuses is not ignored.
  EXPECT_EQ(test::Messages(resultat.journal),
            (Lignes{"ECRITURE: ligne 5: " + kThemeNonSupporte, kSource[4],
                    "ECRITURE: ligne 6: " + kThemeNonSupporte, kSource[5],
                    "ECRITURE: ligne 7: " + kThemeNonSupporte, kSource[6],
                    "LECTURE: ligne 9: La nature: '7' n'est pas valide",
                    kSource[8],
                    "ECRITURE: ligne 10: Problème lors de l'écriture des champs Precxxxx et "
                    "Fiabxxxx",
                    kSource[9]}));
  // The counts account for the whole source: 4 lines written, 2 ignored, 1 refused on reading and
  // 4 on writing make 11. This adds up because each refused line here has a single error.
  EXPECT_EQ(test::Bilan(resultat.journal),
            (Lignes{"11 ligne(s) lues dans le fichier source",
                    "2 ligne(s) ignorée(s) lors de la conversion",
                    "1 erreur(s) constatée(s) lors de la lecture du fichier source",
                    "4 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"}));
  EXPECT_EQ(resultat.bilan, kBilanConsole.Vue());
}

// The two lines have topic 71 and a blank topic. The ignored count is the one trace they leave, so
// a wrong filter would show there first.
TEST(ConvertirPtPrecFiabEnPtTQ27, OnlyIgnoredLinesGiveAnEmptyTargetAndNoMessage) {
  const auto resultat = Convertir({kSource[2], kSource[3]});
  EXPECT_EQ(resultat.cible, "");
  EXPECT_EQ(test::Messages(resultat.journal), Lignes{});
  EXPECT_EQ(test::Bilan(resultat.journal),
            (Lignes{"2 ligne(s) lues dans le fichier source",
                    "2 ligne(s) ignorée(s) lors de la conversion",
                    "0 erreur(s) constatée(s) lors de la lecture du fichier source",
                    "0 erreur(s) constatée(s) lors de l'écriture dans le fichier cible"}));
}

// Only the two file names are passed, without naming the conversion. One kept line and one ignored
// line are enough to show that the topic filter is at work on this path too.
TEST(ConvertirPtPrecFiabEnPtTQ27, ReachedFromTheCommandLine) {
  test::EtatDeTest t;
  test::DossierTemporaire dossier;
  const std::string source = dossier.Chemin("lot.ptp");
  const std::string cible = dossier.Chemin("lot.ptm");
  test::EcrireFichier(source, test::TexteCrLf({kSource[0], kSource[2]}));
  EXPECT_EQ(Main(t.etat, source + " " + cible, nullptr), kStatutTermine);
  EXPECT_EQ(test::LireFichier(cible),
            "PF KX0012000034         1001 00   2600123.456 1200456.789 0  4.2  456.780 0  8.2\r\n");
  // The log ends with its four counts, so the third from the end is the ignored lines; the log is
  // named after the source with .log added.
  EXPECT_EQ(test::LignesDuFichier(source + ".log").end()[-3],
            TexteAnsi{"1 ligne(s) ignorée(s) lors de la conversion"}.Vue());
  EXPECT_TRUE(t.erreurs.sortie.empty()) << t.erreurs.sortie;
}

}  // namespace
}  // namespace morvalis
