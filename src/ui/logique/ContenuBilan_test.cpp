/*
 * Checks the split of single statistics lines, then the assembled box with its title, lines and
 * file names.
 */
#include "ui/logique/ContenuBilan.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(ContenuBilan, TheLeadingCountIsSetApart) {
  struct Cas {
    const char* ligne;
    std::optional<std::int64_t> nombre;
    const char* suite;
  };
  // A count of 0 is still a count, unlike a line without one. The space after the number stays in
  // the text. The last literal is in two pieces because the hexadecimal escape would otherwise
  // take in the "c" that follows.
  const Cas cas[] = {
      {"1234567 lignes lues", 1234567, " lignes lues"},
      {"0 erreur(s) de lecture", 0, " erreur(s) de lecture"},
      {"Aucune ligne", std::nullopt, "Aucune ligne"},
      {"", std::nullopt, ""},
      // Windows-1252 "é" shown as UTF-8.
      {"3 lignes \xE9" "crites", 3, " lignes écrites"},
  };
  for (const Cas& c : cas) {
    const LigneBilan ligne = LireLigneBilan(c.ligne);
    EXPECT_EQ(ligne.nombre, c.nombre) << c.ligne;
    EXPECT_EQ(ligne.suite, c.suite) << c.ligne;
  }
}

TEST(ContenuBilan, TheBoxNamesTheTargetAndTheLog) {
  const ContenuBilan contenu =
      ContenuDuBilan({{"4 lignes lues", "1 erreur", "2 erreurs", "0 ignor\xE9" "e"},
                      "/d/cible.ptv", "/d/lot.ptp.log"});
  EXPECT_EQ(contenu.titre, "Morvalis");
  // Stops before the index 3 below if a line is missing.
  ASSERT_EQ(contenu.lignes.size(), 4u);
  EXPECT_EQ(contenu.lignes[3].suite, " ignorée");
  EXPECT_EQ(contenu.cible, "Fichier cible : /d/cible.ptv");
  EXPECT_EQ(contenu.journal, "Journal : /d/lot.ptp.log");
}

}  // namespace
}  // namespace morvalis
