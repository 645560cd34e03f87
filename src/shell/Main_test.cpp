// The program as users run it: a process, its standard output and error, its exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sys/wait.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::LireFichier;

struct Processus {
  int statut;
  std::string sortie;
  std::string erreurs;
};

Processus Lancer(const DossierTemporaire& dossier, const std::string& locale,
                 const std::string& arguments) {
  const std::string commande = "cd '" + dossier.Chemin("") + "' && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=" +
                               locale + " '" MORVALIS_EXECUTABLE "' " + arguments +
                               " >sortie 2>erreurs";
  const int brut = std::system(commande.c_str());
  return {WIFEXITED(brut) ? WEXITSTATUS(brut) : -1, LireFichier(dossier.Chemin("sortie")),
          LireFichier(dossier.Chemin("erreurs"))};
}

const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";

TEST(Programme, ConvertsAndSpeaksTheConsoleEncoding) {
  DossierTemporaire dossier;
  test::EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  const auto utf8 = Lancer(dossier, "C.UTF-8", "lot.ptp lot.ptv");
  EXPECT_EQ(utf8.statut, 0);
  EXPECT_EQ(utf8.erreurs, "");
  EXPECT_EQ(utf8.sortie,
            "Morvalis, Version 0.5.5\r\n"
            "1 ligne(s) lues dans le fichier source\r\n"
            "0 ligne(s) ignor\xC3\xA9" "e(s) lors de la conversion\r\n"
            "0 erreur(s) constat\xC3\xA9" "e(s) lors de la lecture du fichier source\r\n"
            "0 erreur(s) constat\xC3\xA9" "e(s) lors de l'\xC3\xA9" "criture dans le fichier cible\r\n");
  const auto ansi = Lancer(dossier, "C", "lot.ptp lot.ptv");
  EXPECT_EQ(ansi.statut, 0);
  EXPECT_NE(ansi.sortie.find("ignor\xE9" "e(s)"), std::string::npos);

  const auto journal = test::LignesDuFichier(dossier.Chemin("lot.ptp.log"));
  ASSERT_EQ(journal.size(), 10u);
  EXPECT_TRUE(std::regex_match(journal[1], std::regex(R"(\d\d-[A-Z][a-z]{2}-\d{4}, \d\d:\d\d:\d\d)")))
      << journal[1];
  EXPECT_EQ(journal[3], "lot.ptp");
  EXPECT_EQ(journal[5], "lot.ptv");
}

TEST(Programme, ExitStatusesAndStandardError) {
  DossierTemporaire dossier;
  const auto refusee = Lancer(dossier, "C.UTF-8", "seul.ptp");
  EXPECT_EQ(refusee.statut, 2);
  EXPECT_EQ(refusee.sortie, "Morvalis, Version 0.5.5\r\n");
  EXPECT_EQ(std::count(refusee.erreurs.begin(), refusee.erreurs.end(), '\n'), 1);

  const auto absente = Lancer(dossier, "C.UTF-8", "absent.ptp lot.ptv");
  EXPECT_EQ(absente.statut, 1);
  EXPECT_EQ(absente.sortie,
            "Morvalis, Version 0.5.5\r\nERREUR FATALE: Le fichier absent.ptp ne peut pas "
            "\xC3\xAAtre ouvert, l'application va s'arr\xC3\xAAter\r\n");
  EXPECT_EQ(absente.erreurs, "");

  const auto sansFenetre = Lancer(dossier, "C.UTF-8", "");
  EXPECT_EQ(sansFenetre.statut, 1);
  EXPECT_EQ(sansFenetre.sortie, "");
  EXPECT_EQ(std::count(sansFenetre.erreurs.begin(), sansFenetre.erreurs.end(), '\n'), 1);
}

TEST(Programme, NamesWithAccentsAreLoggedInTheFileEncoding) {
  DossierTemporaire dossier;
  test::EcrireFichier(dossier.Chemin("relev\xC3\xA9.ptp"), kLignePtp);
  const auto resultat = Lancer(dossier, "C.UTF-8", "relev\xC3\xA9.ptp cible.ptv");
  EXPECT_EQ(resultat.statut, 0);
  const auto journal = test::LignesDuFichier(dossier.Chemin("relev\xC3\xA9.ptp.log"));
  ASSERT_EQ(journal.size(), 10u);
  EXPECT_EQ(journal[3], "relev\xE9.ptp");
}

}  // namespace
}  // namespace morvalis
