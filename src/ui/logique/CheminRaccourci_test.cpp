#include "ui/logique/CheminRaccourci.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace morvalis {
namespace {

// One unit a character, as a fixed-width font.
int Caracteres(std::string_view texte) { return static_cast<int>(texte.size()); }

// Wide capitals and a narrow ellipsis, as a proportional font: the cut must follow the
// measure, not the count.
int Proportionnelle(std::string_view texte) {
  int largeur = 0;
  for (const char c : texte) largeur += (c >= 'A' && c <= 'Z') ? 3 : 1;
  return largeur;
}

std::string Lisible(std::string texte) {
  for (std::size_t i = texte.find(kPointsDeSuspension); i != std::string::npos;
       i = texte.find(kPointsDeSuspension, i))
    texte.replace(i, 1, "...");
  return texte;
}

TEST(CheminRaccourci, CutsTheFoldersInTheMiddleThenTheNameAndFitsBothSidesOfTheWidth) {
  const std::string chemin = "/home/releves/2026/lot.ptp";  // 26 characters
  struct Cas {
    int largeur;
    const char* attendu;
  };
  const Cas cas[] = {
      {26, "/home/releves/2026/lot.ptp"},  // fits exactly
      {25, "/home/re...ves/2026/lot.ptp"},  // one too long: two go for the ellipsis
      {20, "/home/.../2026/lot.ptp"},
      {9, ".../lot.ptp"},  // the name whole, the last separator only
      {8, "...lot.ptp"},   // no folder left
      {7, "lot...ptp"},    // then the name from its middle
      {3, "l...p"},
      {2, "...p"},
      {1, "..."},
      {0, "..."},  // the ellipsis alone, never an empty label
  };
  for (const Cas& c : cas) {
    const std::string raccourci = CheminRaccourci(chemin, c.largeur, Caracteres);
    EXPECT_EQ(Lisible(raccourci), c.attendu) << c.largeur;
    EXPECT_LE(Caracteres(raccourci), std::max(c.largeur, 1)) << c.largeur;
  }
}

TEST(CheminRaccourci, FollowsTheMeasureAndKeepsTheNameWholeWhileItCan) {
  // Windows separators, accented Windows-1252 bytes and wide capitals.
  const std::string chemin = "C:\\Relev\xE9s\\GEOMETRE\\Commune de Vall\xE9" "e\\LOT.ptp";
  const std::string nom = "LOT.ptp";
  const int largeurNom = Proportionnelle(std::string(1, kPointsDeSuspension) + nom);
  std::size_t gardes = 0;
  for (int largeur = 0; largeur < Proportionnelle(chemin); ++largeur) {
    const std::string raccourci = CheminRaccourci(chemin, largeur, Proportionnelle);
    const std::size_t coupe = raccourci.find(kPointsDeSuspension);
    ASSERT_NE(coupe, std::string::npos) << largeur;
    const std::string debut = raccourci.substr(0, coupe);
    const std::string fin = raccourci.substr(coupe + 1);
    // The path's start or, once no folder is left, the name's.
    EXPECT_TRUE(chemin.starts_with(debut) || nom.starts_with(debut)) << raccourci;
    EXPECT_TRUE(chemin.ends_with(fin)) << raccourci;
    // The ellipsis alone is shown even where it does not fit.
    EXPECT_TRUE(raccourci.size() == 1 || Proportionnelle(raccourci) <= largeur) << raccourci;
    EXPECT_TRUE(largeur < largeurNom || fin.ends_with(nom)) << raccourci;
    // A wider room never shows fewer characters.
    EXPECT_GE(raccourci.size(), gardes) << largeur;
    gardes = raccourci.size();
  }
  EXPECT_EQ(CheminRaccourci(chemin, Proportionnelle(chemin), Proportionnelle), chemin);
}

TEST(CheminRaccourci, AShortNameWithoutFolderIsCutInItsMiddle) {
  EXPECT_EQ(Lisible(CheminRaccourci("releve-complet.ptv", 10, Caracteres)), "rele...t.ptv");
  EXPECT_EQ(CheminRaccourci("lot.ptv", 7, Caracteres), "lot.ptv");
  EXPECT_EQ(CheminRaccourci("", 0, Caracteres), "");
}

}  // namespace
}  // namespace morvalis
