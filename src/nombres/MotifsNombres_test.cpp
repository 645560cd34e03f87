/*
 * Checks the text that the number writers leave, first on worked cases, then by setting two ways
 * of writing the same value side by side. The inline writers are held against the general ones,
 * values held in units against the rounding of their double, and the four-column word against the
 * eight-column one. Reading with LireDecimal and writing back closes the loop. The random tests
 * use fixed seeds, so a failure comes back with the same draws under the same standard library.
 */
#include "nombres/MotifsNombres.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "nombres/LectureNombres.h"

namespace morvalis {
namespace {

// What the writer leaves in `largeur` columns, or "refusé" when it refuses.
std::string Entier(std::int64_t valeur, int chiffres, std::size_t largeur = 12) {
  // The '?' filler shows up in the comparison if a writer that accepts leaves a column untouched.
  std::string colonnes(largeur, '?');
  return EcrireEntier(colonnes.data(), largeur, valeur, chiffres) ? colonnes : "refusé";
}

template <int Decimales>
std::string Decimal(NombreFixe<Decimales> valeur, std::size_t largeur) {
  std::string colonnes(largeur, '?');
  return EcrireDecimal(colonnes.data(), largeur, valeur) ? colonnes : "refusé";
}

// The general rounding alone, whatever the form the value is held in.
std::string Arrondi(double valeur, int decimales) {
  char texte[kTailleDecimal];
  return std::string(texte, FormaterDecimal(texte, valeur, decimales));
}

TEST(MotifsNombres, WholeNumberPatternsRightAligned) {
  EXPECT_EQ(Entier(0, 0, 4), "    ");  // "#": the number 0 gives nothing
  EXPECT_EQ(Entier(400, 0, 4), " 400");
  EXPECT_EQ(Entier(-12, 0, 4), " -12");
  EXPECT_EQ(Entier(0, 1, 2), " 0");  // "0"
  EXPECT_EQ(Entier(12, 3, 3), "012");  // "000"
  EXPECT_EQ(Entier(7, 4, 4), "0007");  // "0000"
  EXPECT_EQ(Entier(2999, 4, 4), "2999");
  // Both sides of the width: a value that fits exactly, and one character more.
  EXPECT_EQ(Entier(9999, 0, 4), "9999");
  EXPECT_EQ(Entier(12345, 0, 4), "refusé");
  EXPECT_EQ(Entier(-999, 0, 4), "-999");
  EXPECT_EQ(Entier(-1000, 0, 4), "refusé");
  EXPECT_EQ(Entier(1000, 3, 3), "refusé");
}

TEST(MotifsNombres, DecimalPatternsRoundHalfAwayFromZeroOnTheShortestText) {
  struct Cas {
    double valeur;
    int decimales;
    const char* attendu;
  };
  // 1.0005 keeps the digits 1 000, and the next one, 5, raises them to 1.001. In 0.9996 the
  // integer part is empty and 999 carries to 000, so a 1 goes in front: 1.000. -0.0004 keeps only
  // zeros and so loses its sign.
  const Cas cas[] = {
      {12.3456, 3, "12.346"},   {0.5, 3, ".500"},         {1234.5, 3, "1234.500"},
      {1.0005, 3, "1.001"},     {2.25, 1, "2.3"},         {0.05, 1, ".1"},
      {-2.25, 1, "-2.3"},       {0.0004, 3, ".000"},      {-0.0004, 3, ".000"},
      {-0.0, 1, ".0"},          {0.0, 1, ".0"},           {2.0, 1, "2.0"},
      {9.9996, 3, "10.000"},    {0.9996, 3, "1.000"},     {999.95, 1, "1000.0"},
      {2600123.4565, 3, "2600123.457"}, {-1234.5678, 3, "-1234.568"}, {230.9, 1, "230.9"},
      {1e21, 1, "1000000000000000000000.0"}, {5e-324, 3, ".000"},
  };
  for (const auto& [valeur, decimales, attendu] : cas) {
    const std::string texte(attendu);
    const std::string aligne = std::string(30 - texte.size(), ' ') + texte;
    EXPECT_EQ(Arrondi(valeur, decimales), texte) << valeur;
    // Thirty columns exceed what EcrireDecimal writes itself (12 for Metres, 10 for Precision), so
    // each row goes through EcrireDecimalGeneral.
    EXPECT_EQ(decimales == 1 ? Decimal(Precision(valeur), 30) : Decimal(Metres(valeur), 30),
              aligne)
        << valeur;
  }
}

TEST(MotifsNombres, DecimalPatternsNeverCut) {
  EXPECT_EQ(Decimal(Precision(4.2), 5), "  4.2");
  EXPECT_EQ(Decimal(Precision(230.9), 5), "230.9");
  EXPECT_EQ(Decimal(Precision(1000.0), 5), "refusé");
  EXPECT_EQ(Decimal(Precision(0.05), 5), "   .1");
  EXPECT_EQ(Decimal(Precision(999.96), 5), "refusé");  // rounds to 1000.0
  // Four integer columns remain beside the point and three decimals: 9999 fills them, 10000 needs
  // a fifth, and a minus sign leaves room for 999.
  EXPECT_EQ(Decimal(Metres(9999.999), 8), "9999.999");
  EXPECT_EQ(Decimal(Metres(10000.0), 8), "refusé");
  EXPECT_EQ(Decimal(Metres(-999.999), 8), "-999.999");
  EXPECT_EQ(Decimal(Metres(-1000.0), 8), "refusé");
}

// The units of a value are written as the general rounding writes the double itself, over the
// whole range where values are held in units, and at its edges.
TEST(MotifsNombres, UnitsAreWrittenAsTheGeneralRoundingWritesTheirDouble) {
  std::mt19937_64 aleas(20261218);
  std::uniform_int_distribution<std::int64_t> milliemes(-99'999'999'999'999, 99'999'999'999'999);
  std::uniform_int_distribution<std::int64_t> petits(-99'999, 99'999);
  for (int i = 0; i < 200000; ++i) {
    // The small draws, below 100 in thousandths, keep short and empty integer parts in the sample,
    // which the wide range would almost never give.
    const std::int64_t unites = i % 2 ? milliemes(aleas) : petits(aleas);
    const Metres metres = Metres::DesUnites(unites);
    ASSERT_EQ(Decimal(metres, 30), Decimal(Metres(metres.Valeur()), 30)) << unites;
    std::string general = Arrondi(metres.Valeur(), 3);
    general.insert(0, 30 - general.size(), ' ');
    ASSERT_EQ(Decimal(metres, 30), general) << unites;
    const Precision precision = Precision::DesUnites(unites);
    general = Arrondi(precision.Valeur(), 1);
    general.insert(0, 30 - general.size(), ' ');
    ASSERT_EQ(Decimal(precision, 30), general) << unites;
  }
}

// The word-at-a-time writers leave what the general ones leave, at every width and minimum, on
// both sides of each width boundary and on random values.
TEST(MotifsNombres, WordWritersAgreeWithTheGeneralWriters) {
  std::mt19937_64 aleas(20261218);
  std::vector<std::int64_t> valeurs = {0, 1, 9, 10, 99, 100};
  for (std::int64_t p = 1000; p <= 10'000'000'000'000; p *= 10) {
    for (const std::int64_t v : {p - 1, p, p + 1, -p + 1, -p}) valeurs.push_back(v);
  }
  std::uniform_int_distribution<std::int64_t> tirage(-2'000'000'000'000, 2'000'000'000'000);
  // The shift spreads the draws over many lengths, from thirteen digits down to one: 2000000000000
  // >> 39 is 3.
  for (int i = 0; i < 20000; ++i) valeurs.push_back(tirage(aleas) >> (i % 40));
  const auto ecrit = [](auto&& ecrire, std::size_t largeur) {
    std::string colonnes(largeur, '?');
    return ecrire(colonnes.data()) ? colonnes : "refusé";
  };
  for (const std::int64_t v : valeurs) {
    // For Metres, widths 4 to 8 take a single word and 9 to 12 a second store after it; below 4
    // the point and decimals do not fit and both sides refuse. Whole numbers in more than 8
    // columns go to the general writer on both sides.
    for (std::size_t largeur = 1; largeur <= 12; ++largeur) {
      for (int minimum = 0; minimum <= 4; ++minimum) {
        ASSERT_EQ(ecrit([&](char* c) { return EcrireEntier(c, largeur, v, minimum); }, largeur),
                  ecrit([&](char* c) { return EcrireEntierGeneral(c, largeur, v, minimum); },
                        largeur))
            << v << " in " << largeur << ", " << minimum << " digits";
      }
      ASSERT_EQ(Decimal(Metres::DesUnites(v), largeur),
                ecrit([&](char* c) { return EcrireDecimalGeneral(c, largeur, Metres::DesUnites(v)); },
                      largeur))
          << v << " in " << largeur;
      ASSERT_EQ(Decimal(Precision::DesUnites(v), largeur),
                ecrit([&](char* c) {
                  return EcrireDecimalGeneral(c, largeur, Precision::DesUnites(v));
                }, largeur))
          << v << " in " << largeur;
    }
  }
}

// The table of five-column precisions leaves what the general writer leaves, on every value it
// holds and on both sides of its ends.
TEST(MotifsNombres, PrecisionTableAgreesWithTheGeneralWriter) {
  // The ends lie outside the table: negative values go to the general writer, and 4096 tenths and
  // above are divided into integer part and decimal.
  for (std::int64_t dixiemes = -11; dixiemes <= std::int64_t{kDixiemesEnTable} + 11; ++dixiemes) {
    std::string general(kLargeurPrecisionEnTable, '?');
    if (!EcrireDecimalGeneral(general.data(), general.size(), Precision::DesUnites(dixiemes)))
      general = "refusé";
    ASSERT_EQ(Decimal(Precision::DesUnites(dixiemes), kLargeurPrecisionEnTable), general)
        << dixiemes;
  }
}

// The four-column word is the last half of the eight-column one, for every number it takes.
TEST(MotifsNombres, FourColumnTextIsTheLastHalfOfTheEightColumnText) {
  // Numbers stop below 10000, the range in which the quotients of TexteSurQuatreColonnes are
  // exact. The first column is the lowest byte, so the shift by 32 drops columns one to four: 42
  // with a minimum of 3 is "     042", then " 042".
  for (std::uint32_t n = 0; n < 10000; ++n) {
    for (int minimum = 0; minimum <= 4; ++minimum) {
      ASSERT_EQ(TexteSurQuatreColonnes(n, minimum), TexteAligneADroite(n, minimum) >> 32)
          << n << ", " << minimum << " digits";
    }
  }
}

TEST(MotifsNombres, EveryThreeDecimalTextReadGivesItselfBack) {
  std::mt19937_64 aleas(20261218);
  // At most eleven digits, so LireDecimal gets the value by one division by 1000, without
  // std::from_chars.
  std::uniform_int_distribution<std::int64_t> millimetres(-99999999999, 99999999999);
  for (int i = 0; i < 200000; ++i) {
    const std::int64_t mm = millimetres(aleas);
    std::string texte;
    if (mm < 0) texte += '-';
    const std::int64_t absolu = mm < 0 ? -mm : mm;
    // Below one metre the integer part stays empty, as "#" writes it: 7 gives ".007" and -12 gives
    // "-.012".
    if (absolu >= 1000) texte += std::to_string(absolu / 1000);
    const std::string decimales = std::to_string(absolu % 1000);
    texte += '.' + std::string(3 - decimales.size(), '0') + decimales;
    if (absolu == 0) texte = ".000";
    double valeur = 0;
    ASSERT_TRUE(LireDecimal(texte, valeur)) << texte;
    const Metres metres(valeur);
    ASSERT_TRUE(metres.EstExacte()) << texte;
    EXPECT_EQ(metres.Unites(), mm) << texte;
    // The width is the length of the text, so one character more would be refused and one fewer
    // would show as a blank.
    EXPECT_EQ(Decimal(metres, texte.size()), texte);
  }
}

}  // namespace
}  // namespace morvalis
