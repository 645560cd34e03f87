// The program under a Linux console: its locales, and window mode where it cannot open.
#include <gtest/gtest.h>

#include <regex>

#include "testing/Programme.h"
#include "testing/Programme_posix.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;

// One record ended by CR LF, which the runs below report as one line read.
const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";

// Without a screen, or without the window module, window mode says so in one line.
TEST(Programme, WithoutArgumentsAndWithoutWindowsItEndsWithStatusOne) {
  DossierTemporaire dossier;
  const auto sansFenetre = test::LancerProgramme(dossier, "");
  EXPECT_EQ(sansFenetre.statut, 1);
  EXPECT_EQ(sansFenetre.sortie, "");
  // Counting line feeds checks that the message is a single line without fixing its wording, which
  // depends on why the windows cannot open.
  EXPECT_EQ(std::count(sansFenetre.erreurs.begin(), sansFenetre.erreurs.end(), '\n'), 1);
}

TEST(Programme, SpeaksUtf8ToAUtf8Console) {
  DossierTemporaire dossier;
  test::EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  const auto utf8 = test::LancerProgrammeSousLocale(dossier, "C.UTF-8", "lot.ptp lot.ptv");
  EXPECT_EQ(utf8.statut, 0);
  EXPECT_EQ(utf8.erreurs, "");
  // The literals are broken after \xA9 because a hex escape takes in every hex digit that follows,
  // and the "e" or "c" of the text would be one.
  EXPECT_EQ(utf8.sortie,
            "Morvalis, Version 0.5.5\r\n"
            "1 ligne(s) lues dans le fichier source\r\n"
            "0 ligne(s) ignor\xC3\xA9" "e(s) lors de la conversion\r\n"
            "0 erreur(s) constat\xC3\xA9" "e(s) lors de la lecture du fichier source\r\n"
            "0 erreur(s) constat\xC3\xA9" "e(s) lors de l'\xC3\xA9"
            "criture dans le fichier cible\r\n");
  // absent.ptp is never created: the fatal message comes on standard output, after the banner, in
  // UTF-8 as well.
  const auto absente = test::LancerProgrammeSousLocale(dossier, "C.UTF-8", "absent.ptp lot.ptv");
  EXPECT_EQ(absente.sortie,
            "Morvalis, Version 0.5.5\r\nERREUR FATALE: Le fichier absent.ptp ne peut pas "
            "\xC3\xAAtre ouvert, l'application va s'arr\xC3\xAAter\r\n");
}

TEST(Programme, TheCLocaleWritesTheEnglishMonthInTheLog) {
  DossierTemporaire dossier;
  test::EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  // A failed run ends the test here, before a log that may not exist is read.
  ASSERT_EQ(test::LancerProgrammeSousLocale(dossier, "C", "lot.ptp lot.ptv").statut, 0);
  const auto journal = test::LignesDuFichier(dossier.Chemin("lot.ptp.log"));
  ASSERT_EQ(journal.size(), 10u);
  // Position 3 skips the two-digit day and its hyphen; the three characters after them are the
  // month.
  EXPECT_TRUE(std::regex_match(
      journal[1].substr(3, 3),
      std::regex("Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec")))
      << journal[1];
}

}  // namespace
}  // namespace morvalis
