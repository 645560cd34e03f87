/*
 * Checks the number patterns against expected texts, then against LireDecimal: random thousandths
 * are spelled out, read into a double and formatted again, which must give the same text. Entier
 * and Decimal start each call from an empty string, since the functions under test append to what
 * they are given.
 */
#include "points/MotifsNombres.h"

#include <gtest/gtest.h>

#include <random>

#include "points/LectureNombres.h"

namespace morvalis {
namespace {

std::string Entier(std::int64_t valeur, int chiffres) {
  std::string texte;
  AjouterEntier(texte, valeur, chiffres);
  return texte;
}

std::string Decimal(double valeur, int decimales) {
  std::string texte;
  AjouterDecimal(texte, valeur, decimales);
  return texte;
}

TEST(MotifsNombres, WholeNumberPatterns) {
  EXPECT_EQ(Entier(0, 0), "");  // "#"
  EXPECT_EQ(Entier(400, 0), "400");
  EXPECT_EQ(Entier(-12, 0), "-12");
  EXPECT_EQ(Entier(0, 1), "0");  // "0"
  EXPECT_EQ(Entier(12, 3), "012");  // "000"
  EXPECT_EQ(Entier(7, 4), "0007");  // "0000"
  EXPECT_EQ(Entier(2999, 4), "2999");
  EXPECT_EQ(Entier(12345, 4), "12345");
}

TEST(MotifsNombres, DecimalPatternsRoundHalfAwayFromZeroOnTheShortestText) {
  struct Cas {
    double valeur;
    int decimales;
    const char* attendu;
  };
  // A carry can lengthen the integer part: 9.9996 keeps the digits 9999, the 6 that follows raises
  // them to 10000, and the point moves one place to give 10.000. 1e21 is past the 1e12 limit of
  // the exact way, so it is rounded on its shortest text.
  const Cas cas[] = {
      {12.3456, 3, "12.346"},   {0.5, 3, ".500"},         {1234.5, 3, "1234.500"},
      {1.0005, 3, "1.001"},     {2.25, 1, "2.3"},         {0.05, 1, ".1"},
      {-2.25, 1, "-2.3"},       {0.0004, 3, ".000"},      {-0.0004, 3, ".000"},
      {-0.0, 1, ".0"},          {0.0, 1, ".0"},           {2.0, 1, "2.0"},
      {9.9996, 3, "10.000"},    {0.9996, 3, "1.000"},     {999.95, 1, "1000.0"},
      {2600123.4565, 3, "2600123.457"}, {-1234.5678, 3, "-1234.568"}, {230.9, 1, "230.9"},
      {1e21, 1, "1000000000000000000000.0"}, {5e-324, 3, ".000"},
  };
  for (const auto& [valeur, decimales, attendu] : cas)
    EXPECT_EQ(Decimal(valeur, decimales), attendu) << valeur;
}

TEST(MotifsNombres, EveryThreeDecimalTextReadGivesItselfBack) {
  std::mt19937_64 aleas(20261218);
  // Below 1e8 once divided by 1000, so these values all go the exact way of AjouterDecimal.
  std::uniform_int_distribution<std::int64_t> millimetres(-99999999999, 99999999999);
  for (int i = 0; i < 200000; ++i) {
    const std::int64_t mm = millimetres(aleas);
    std::string texte;
    if (mm < 0) texte += '-';
    const std::int64_t absolu = mm < 0 ? -mm : mm;
    // Under 1000 the integer part stays empty, as the pattern writes it: -12 becomes "-.012".
    if (absolu >= 1000) texte += std::to_string(absolu / 1000);
    const std::string decimales = std::to_string(absolu % 1000);
    texte += '.' + std::string(3 - decimales.size(), '0') + decimales;
    if (absolu == 0) texte = ".000";
    double valeur = 0;
    ASSERT_TRUE(LireDecimal(texte, valeur)) << texte;
    EXPECT_EQ(Decimal(valeur, 3), texte);
  }
}

TEST(MotifsNombres, RightAlignmentNeverCuts) {
  std::string texte = "4.2";
  EXPECT_TRUE(AlignerADroite(texte, 5));
  EXPECT_EQ(texte, "  4.2");
  texte = "1000.0";
  // Six characters for five columns: refused, and the text stays whole.
  EXPECT_FALSE(AlignerADroite(texte, 5));
  EXPECT_EQ(texte, "1000.0");
  texte = "230.9";
  EXPECT_TRUE(AlignerADroite(texte, 5));
  EXPECT_EQ(texte, "230.9");
}

}  // namespace
}  // namespace morvalis
