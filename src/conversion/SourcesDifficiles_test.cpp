// Sources no surveyor means to write: each is read to its end, refused line by line in the log,
// and the source itself is left as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB";

// The expectations for one source. lignesLues counts the refused lines too, while lignesEcrites
// counts only what reached the target, so their difference is what was refused.
struct Cas {
  const char* nom;
  std::string source;
  std::size_t lignesLues;
  std::size_t lignesEcrites;
};

TEST(SourcesDifficiles, AreReadToTheEndAndRefusedLineByLine) {
  // A CR followed by LF ends one line, and a CR or an LF alone ends one as well: "\r\n\n\r\r\n"
  // splits into CRLF, LF, CR, CRLF, hence 4 empty lines. The NUL case passes its length, 8,
  // because a plain literal would end at the first NUL. The last case replaces the "n" of "borne",
  // at index 75, by a NUL, so that the columns stay where they were.
  const Cas cas[] = {
      {"only line ends", "\r\n\n\r\r\n", 4, 0},
      {"no line end at all", kLignePtp, 1, 1},
      {"the longest line between two good ones",
       kLignePtp + "\r\n" + std::string(FluxLecture::kLongueurMaximale, '7') + "\r\n" + kLignePtp +
           "\r\n",
       3, 2},
      {"NUL bytes", std::string("01\0\0  34", 8) + "\r\n" + kLignePtp, 2, 1},
      {"bytes that are no text", "\xFF\xFE\x81\x8D\x90\x9D\r\n" + kLignePtp, 2, 1},
      {"a NUL inside the comment is kept", kLignePtp.substr(0, 75) + '\0' + kLignePtp.substr(76), 1,
       1},
  };
  for (const auto& c : cas) {
    const auto resultat =
        test::ExecuterSurSource(c.source, ".ptp", ".ptv", ConvertirPtPrecFiabEnPtVal);
    // Four lines end the log after the last refusal, and the first of them gives the lines read.
    EXPECT_EQ(resultat.journal.end()[-4],
              std::to_string(c.lignesLues) + " ligne(s) lues dans le fichier source")
        << c.nom;
    EXPECT_EQ(test::Lignes(resultat.cible).size(), c.lignesEcrites) << c.nom;
  }
}

TEST(SourcesDifficiles, TheRefusedLineIsLoggedByteForByte) {
  // The explicit length keeps the NUL and the "z" after it.
  const std::string brute("\x01\xFF\0z", 4);
  const auto resultat = test::ExecuterSurSource(
      brute + "\r\n", ".ptv", ".ptp",
      [](EtatGlobal& etat) { return ConvertirPtValEnPtPrecFiab(etat, 3, 2); });
  // Six header lines, the refused line and the four closing ones make 11; below that, the index
  // from the end could fall on the header.
  ASSERT_GE(resultat.journal.size(), 11u);
  // The log lines come back in UTF-8 here: the raw line is expected in the same form.
  EXPECT_EQ(resultat.journal.end()[-5], Windows1252VersUtf8(brute));
  EXPECT_EQ(resultat.cible, "");
}

TEST(SourcesDifficiles, ALineBeyondTheLongestIsAFatalStopThatKeepsTheEarlierTarget) {
  const std::string source =
      kLignePtp + "\r\n" + std::string(FluxLecture::kLongueurMaximale + 1, '7');
  const auto resultat = test::ExecuterSurSource(source, ".ptp", ".ptv", [](EtatGlobal& etat) {
    // Written inside the callback, where the target's name is already set and the run has not
    // begun.
    test::EcrireFichier(etat.NomFichierCible, "ancienne cible\r\n");
    return ConvertirPtPrecFiabEnPtVal(etat);
  });
  ASSERT_TRUE(resultat.arret);
  const std::string message = "La ligne 2 du fichier " + resultat.nomSource +
                              " dépasse 1048576 caractères, l'application va s'arrêter";
  EXPECT_EQ(Windows1252VersUtf8(resultat.arret->message), message);
  EXPECT_EQ(resultat.journal.back(), "ERREUR FATALE: " + message);
  EXPECT_EQ(resultat.cible, "ancienne cible\r\n");
}

TEST(SourcesDifficiles, ASourceThatFailsWhileItIsReadIsAFatalStop) {
  // Reading this file fails at its first byte, although it opens as a regular file.
  const std::string illisible = "/proc/self/mem";
  // A path that does not exist gives false here too, so the test is skipped rather than failed.
  if (!std::filesystem::is_regular_file(illisible))
    GTEST_SKIP() << "this system has no " << illisible;
  test::EtatDeTest t;
  test::DossierTemporaire dossier;
  // The state is filled by hand because the source is an existing path, not a text to be written
  // to a file first.
  t.etat.NomFichierSource = illisible;
  t.etat.NomFichierCible = dossier.Chemin("lot.ptv");
  t.etat.NomFichierLog = dossier.Chemin("lot.ptp.log");
  test::EcrireFichier(t.etat.NomFichierCible, "ancienne cible\r\n");
  const ResultatConversion resultat = ConvertirPtPrecFiabEnPtVal(t.etat);
  ASSERT_TRUE(resultat.arret);
  EXPECT_EQ(Windows1252VersUtf8(resultat.arret->message),
            "Le fichier /proc/self/mem ne peut pas être lu, l'application va s'arrêter");
  EXPECT_EQ(test::LireFichier(t.etat.NomFichierCible), "ancienne cible\r\n");
}

}  // namespace
}  // namespace morvalis
