/*
 * Checks the two informative words at two levels: through Main on a test state whose console and
 * error output are captured, then by running the program in a temporary folder. Both compare the
 * exit status and the text of the two outputs, with the banner expected first in each case. Near
 * misses and mixtures with other words must end as refused command lines.
 */
#include "shell/OptionsInformatives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "shell/MorvalisMain.h"
#include "testing/EtatDeTest.h"
#include "testing/Programme.h"

namespace morvalis {
namespace {

constexpr std::string_view kBanniere = "Morvalis, Version 0.5.5\r\n";

struct Reponse {
  int statut;
  std::string sortie;
  std::string erreurs;
};

// Each call builds its own state, so no output of an earlier run shows in the answer; the two
// texts are copied out before that state is destroyed.
Reponse Executer(std::string_view texte) {
  test::EtatDeTest essai;
  const int statut = Main(essai.etat, texte, nullptr);
  return {statut, essai.console.sortie, essai.erreurs.sortie};
}

std::ptrdiff_t Compter(const std::string& texte, std::string_view motif) {
  std::ptrdiff_t nombre = 0;
  // The search resumes one character after the start of the last match, not after its end, so
  // overlapping matches would count: "aa" is found twice in "aaa".
  for (auto pos = texte.find(motif); pos != std::string::npos; pos = texte.find(motif, pos + 1))
    ++nombre;
  return nombre;
}

TEST(OptionsInformatives, VersionAloneIsTheBannerWithStatusZero) {
  // The second text has blanks on both sides of the word: they must not count as words of their
  // own.
  for (const char* texte : {"--version", " \t--version  "}) {
    const Reponse reponse = Executer(texte);
    EXPECT_EQ(reponse.statut, kStatutTermine) << texte;
    EXPECT_EQ(reponse.sortie, kBanniere) << texte;
    EXPECT_EQ(reponse.erreurs, "") << texte;
  }
}

TEST(OptionsInformatives, HelpAloneIsTheBannerThenTheUsageWithStatusZero) {
  const Reponse aide = Executer("--help");
  EXPECT_EQ(aide.statut, kStatutTermine);
  EXPECT_EQ(aide.erreurs, "");
  // An assertion that stops the test, because the substr below throws when the output is shorter
  // than the banner.
  ASSERT_EQ(aide.sortie.substr(0, kBanniere.size()), kBanniere);
  const std::string corps = aide.sortie.substr(kBanniere.size());
  // rfind from position 0 can match nowhere but at the start: this is a prefix test.
  EXPECT_EQ(corps.rfind("Utilisation : morvalis SOURCE CIBLE [ECHELLE THEME]\r\n", 0), 0u) << corps;
  for (const char* mot : {"--help", "--version", "250, 500, 1000, 2000, 4000 ou 5000", "CS ou OD",
                          ".ptv vers .ptp", ".ptp vers .ptv", ".ptp vers .ptm", "SOURCE.log",
                          "morvalis --dc SOURCE.pts CIBLE.ptv THEME",
                          "morvalis --ouvrir [FICHIER]"})
    EXPECT_NE(corps.find(mot), std::string::npos) << mot;
  // The accents are the program's single-byte ones, and every line ends with CR LF.
  EXPECT_NE(corps.find("pr\xE9" "cisions"), std::string::npos);
  // Each CR LF holds one LF, so a line ending with LF alone would make the second count the
  // larger.
  EXPECT_EQ(Compter(corps, "\r\n"), Compter(corps, "\n"));
  EXPECT_EQ(corps.substr(corps.size() - 2), "\r\n");
}

TEST(OptionsInformatives, AmongOtherWordsOrMisspeltTheyAreAnOrdinaryCommandLine) {
  // One word is a refused command line; two are names that match no conversion.
  for (const char* texte : {"--HELP", "-h", "--aide", "-version", "--help --version",
                            "--version lot.ptp", "--help a.ptv b.ptp 500"}) {
    const Reponse reponse = Executer(texte);
    EXPECT_EQ(reponse.statut, kStatutLigneCommandeRefusee) << texte;
    EXPECT_EQ(reponse.sortie, kBanniere) << texte;
    // The refusal takes exactly one line of the error output.
    EXPECT_EQ(Compter(reponse.erreurs, "\n"), 1) << texte;
  }
}

TEST(OptionsInformatives, TheProgramAnswersThemWithStatusZeroAndTouchesNoFile) {
  test::DossierTemporaire dossier;
  const auto version = test::LancerProgramme(dossier, "--version");
  EXPECT_EQ(version.statut, 0);
  EXPECT_EQ(version.sortie, kBanniere);
  EXPECT_EQ(version.erreurs, "");
  const auto aide = test::LancerProgramme(dossier, "--help");
  EXPECT_EQ(aide.statut, 0);
  EXPECT_EQ(aide.sortie.rfind(std::string(kBanniere) + "Utilisation : morvalis ", 0), 0u)
      << aide.sortie;
  EXPECT_EQ(aide.erreurs, "");
  // Only the files of the two runs' own standard streams are there.
  for (const auto& entree : std::filesystem::directory_iterator(dossier.Chemin("")))
    EXPECT_TRUE(entree.path().filename() == "sortie" || entree.path().filename() == "erreurs")
        << entree.path();
}

}  // namespace
}  // namespace morvalis
