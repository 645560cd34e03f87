// The program as users run it: a process, its standard output and error, its exit status.
#include <gtest/gtest.h>

#include <regex>

#include "testing/Programme.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::LancerProgramme;

// A single valid record, so a successful run counts one line read, none ignored and no errors.
const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";

TEST(Programme, ConvertsAndWritesTheFileEncodingWhenRedirected) {
  DossierTemporaire dossier;
  test::EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  const auto resultat = LancerProgramme(dossier, "lot.ptp lot.ptv");
  EXPECT_EQ(resultat.statut, 0);
  EXPECT_EQ(resultat.erreurs, "");
  // Redirected output is in Windows-1252, where the accented letter is the one byte E9. The
  // literals are split after it so that the next letter, a hex digit, does not join the escape.
  EXPECT_EQ(resultat.sortie,
            "Morvalis, Version 0.5.5\r\n"
            "1 ligne(s) lues dans le fichier source\r\n"
            "0 ligne(s) ignor\xE9" "e(s) lors de la conversion\r\n"
            "0 erreur(s) constat\xE9" "e(s) lors de la lecture du fichier source\r\n"
            "0 erreur(s) constat\xE9" "e(s) lors de l'\xE9" "criture dans le fichier cible\r\n");

  const auto journal = test::LignesDuFichier(dossier.Chemin("lot.ptp.log"));
  ASSERT_EQ(journal.size(), 10u);
  // The month is the user's locale's abbreviation, whatever its length.
  EXPECT_TRUE(std::regex_match(journal[1], std::regex(R"(\d\d-[^-,0-9]+-\d{4}, \d\d:\d\d:\d\d)")))
      << journal[1];
  EXPECT_EQ(journal[3], "lot.ptp");
  EXPECT_EQ(journal[5], "lot.ptv");
}

TEST(Programme, ExitStatusesAndStandardError) {
  DossierTemporaire dossier;
  // One word is neither two nor four, so the line is refused: status 2, the banner alone on
  // standard output and one line on standard error.
  const auto refusee = LancerProgramme(dossier, "seul.ptp");
  EXPECT_EQ(refusee.statut, 2);
  EXPECT_EQ(refusee.sortie, "Morvalis, Version 0.5.5\r\n");
  EXPECT_EQ(std::count(refusee.erreurs.begin(), refusee.erreurs.end(), '\n'), 1);

  // The word count is right here and the pair of names is what gets refused. lot.pts does not
  // exist either, but the status is 2, not the 1 of a missing file.
  const auto sansRegle = LancerProgramme(dossier, "lot.pts lot.ptv");
  EXPECT_EQ(sansRegle.statut, 2);
  EXPECT_EQ(sansRegle.sortie, "Morvalis, Version 0.5.5\r\n");
  EXPECT_EQ(std::count(sansRegle.erreurs.begin(), sansRegle.erreurs.end(), '\n'), 1);

  // An accepted pair whose source is missing is a fatal stop: status 1, with the message on
  // standard output and nothing on standard error.
  const auto absente = LancerProgramme(dossier, "absent.ptp lot.ptv");
  EXPECT_EQ(absente.statut, 1);
  EXPECT_EQ(absente.sortie,
            "Morvalis, Version 0.5.5\r\nERREUR FATALE: Le fichier absent.ptp ne peut pas "
            "\xEAtre ouvert, l'application va s'arr\xEAter\r\n");
  EXPECT_EQ(absente.erreurs, "");
}

TEST(Programme, AnyNameOpensAndIsLoggedInTheFileEncoding) {
  // Names are written in UTF-8; the log holds them in Windows-1252, "?" for what it cannot hold.
  const struct {
    const char* source;
    const char* cible;
    // The replacement is made per character, not per byte: the three UTF-8 bytes E4 B8 AD become
    // one "?", while E2 82 AC, the euro sign, has its own byte, 80.
    const char* sourceJournal;
    const char* cibleJournal;
  } cas[] = {
      {"relev\xC3\xA9.ptp", "cible.ptv", "relev\xE9.ptp", "cible.ptv"},
      {"lot.ptp", "\xC3\xA9t\xC3\xA9-\xE2\x82\xAC.ptv", "lot.ptp", "\xE9t\xE9-\x80.ptv"},
      {"\xCE\xA9-mesures.ptp", "\xE4\xB8\xAD.ptv", "?-mesures.ptp", "?.ptv"},
  };
  for (const auto& c : cas) {
    // A new folder for each row keeps the files of one run from satisfying the checks of another.
    DossierTemporaire dossier;
    test::EcrireFichier(dossier.Chemin(c.source), kLignePtp);
    const auto resultat = LancerProgramme(dossier, std::string(c.source) + " " + c.cible);
    EXPECT_EQ(resultat.statut, 0) << c.source;
    EXPECT_EQ(test::LireFichier(dossier.Chemin(c.cible)).substr(0, 2), "01") << c.cible;
    // Only the content of the log is converted; its file name is the source name as given, in
    // UTF-8, with ".log" added.
    const auto journal = test::LignesDuFichier(dossier.Chemin(std::string(c.source) + ".log"));
    ASSERT_EQ(journal.size(), 10u) << c.source;
    EXPECT_EQ(journal[3], c.sourceJournal);
    EXPECT_EQ(journal[5], c.cibleJournal);
  }
}

}  // namespace
}  // namespace morvalis
