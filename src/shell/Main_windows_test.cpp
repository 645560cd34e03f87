// The program's command line on Windows: read whole from the system, never split by the C
// runtime, whose quoting rules would give quotes a meaning.
#include <gtest/gtest.h>

#include "testing/Programme.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::LancerProgramme;

const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";
constexpr char kBanniere[] = "Morvalis, Version 0.5.5\r\n";

TEST(LigneCommandeWindows, QuotesAndBlanksAreTheProgramsOwn) {
  const struct {
    const char* arguments;
    int statut;
    std::string sortie;  // what standard output begins with
  } cas[] = {
      {"lot.ptp \t  lot.ptv  ", 0, std::string(kBanniere) + "1 ligne(s) lues"},
      // The quotes stay in the name, which then names no file.
      {"\"lot.ptp\" lot.ptv", 1,
       std::string(kBanniere) + "ERREUR FATALE: Le fichier \"lot.ptp\" ne peut pas"},
      // A quoted blank still separates words: three words are refused.
      {"\"mon lot.ptp\" lot.ptv", 2, kBanniere},
  };
  for (const auto& c : cas) {
    DossierTemporaire dossier;
    test::EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
    const auto resultat = LancerProgramme(dossier, c.arguments);
    EXPECT_EQ(resultat.statut, c.statut) << c.arguments;
    EXPECT_EQ(resultat.sortie.substr(0, c.sortie.size()), c.sortie) << c.arguments;
  }
}

}  // namespace
}  // namespace morvalis
