/*
 * Checks the readers and the writer that handle eight text columns as one 64-bit word, against
 * tables of windows and against std::to_string. Mot and Texte carry the bytes between text and
 * word unchanged, so expectations can be written as plain text. The tables pair a window with its
 * verdict and, where it is accepted, its value; the last test writes a number, compares the text
 * and reads it back.
 */
#include "nombres/HuitChiffres.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace morvalis {
namespace {

// The reference to nine characters takes just eight columns and a terminator, which is not copied;
// a literal of another length does not compile.
std::uint64_t Mot(const char (&texte)[9]) {
  std::uint64_t mot = 0;
  std::memcpy(&mot, texte, 8);
  return mot;
}

std::string Texte(std::uint64_t mot) {
  std::string texte(8, '?');
  std::memcpy(texte.data(), &mot, 8);
  return texte;
}

TEST(HuitChiffres, BlanksThenDigitsAndNothingElse) {
  struct Cas {
    const char texte[9];
    int minimum;
    bool pris;
    std::uint64_t valeur;
  };
  // An octal escape takes at most three digits, so \260 and \020 are one byte each and their
  // windows stay eight bytes long. They are '0' (octal 060) with its top bit set and with its 040
  // bit cleared: near digits that a loose bit test would take.
  const Cas cas[] = {
      {"12345678", 8, true, 12345678}, {"   12345", 1, true, 12345}, {"       0", 1, true, 0},
      {"        ", 0, true, 0},        {"        ", 1, false, 0},   {"  12 345", 0, false, 0},
      {" 1234567", 8, false, 0},       {"    .123", 0, false, 0},   {"   -1234", 0, false, 0},
      {"   +1234", 0, false, 0},       {"1234567/", 0, false, 0},   {"1234567:", 0, false, 0},
      // A byte just above a blank, then blanks: no borrow may make it look like one.
      {"!       ", 0, false, 0},       {"  !  123", 0, false, 0},   {"\2601234567", 0, false, 0},
      {"\t1234567", 0, false, 0},      {"0\020123456", 0, false, 0},
  };
  for (const Cas& c : cas) {
    std::uint64_t valeur = 99;
    EXPECT_EQ(BlancsPuisChiffres(Mot(c.texte), c.minimum, valeur), c.pris) << c.texte;
    if (c.pris) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
  }
}

// Each half must hold a digit of its own, and the value is the first half times 10000 plus the
// second: "  12" and " 345" give 12 * 10000 + 345 = 120345.
TEST(HuitChiffres, TwoWindowsOfFourColumnsSideBySide) {
  struct Cas {
    const char texte[9];
    bool pris;
    std::uint64_t valeur;
  };
  const Cas cas[] = {
      {"  12 345", true, 120345}, {"12345678", true, 12345678}, {"   1   0", true, 10000},
      {"       1", false, 0},     {"   1    ", false, 0},       {" 1 2 345", false, 0},
      {"  12 3 5", false, 0},     {"  12-345", false, 0},       {"  1.2345", false, 0},
  };
  for (const Cas& c : cas) {
    std::uint64_t valeur = 99;
    EXPECT_EQ(DeuxFoisBlancsPuisChiffres(Mot(c.texte), valeur), c.pris) << c.texte;
    if (c.pris) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
  }
}

TEST(HuitChiffres, ANarrowWindowIsRightAlignedBehindBlanks) {
  EXPECT_EQ(Texte(MotAligneADroite("12.", 3)), "     12.");
  EXPECT_EQ(Texte(MotAligneADroite("12345678", 8)), "12345678");
  EXPECT_EQ(Texte(MotAligneADroite("7", 1)), "       7");
  EXPECT_EQ(Texte(MotAligneADroite("", 0)), "        ");
}

// Twelve columns are read as four, then eight that hold no blank once a digit has come.
TEST(HuitChiffres, WindowsWiderThanAWord) {
  struct Cas {
    std::string_view texte;
    int minimum;
    bool pris;
    std::uint64_t valeur;
  };
  const Cas cas[] = {
      {"123456789012", 1, true, 123456789012}, {"           1", 1, true, 1},
      {"    12345678", 8, true, 12345678},       {"   912345678", 1, true, 912345678},
      {"            ", 1, false, 0},             {"            ", 0, true, 0},
      {"  1 2345678 ", 0, false, 0},              {"   1 2345678", 0, false, 0},
      {"1234 5678901", 0, false, 0},              {"12345678901 ", 0, false, 0},
      {"123x56789012", 0, false, 0},              {"1234567890x2", 0, false, 0},
  };
  for (const Cas& c : cas) {
    std::uint64_t valeur = 99;
    EXPECT_EQ(BlancsPuisChiffres(c.texte.data(), c.texte.size(), c.minimum, valeur), c.pris)
        << c.texte;
    if (c.pris) {
      EXPECT_EQ(valeur, c.valeur) << c.texte;
    }
  }
}

TEST(HuitChiffres, EveryNumberWrittenReadsBack) {
  // Every number below 100000, then steps of 9973 to reach eight digits in about ten thousand more
  // rounds.
  for (std::uint64_t n = 0; n < 100'000'000; n += n < 100'000 ? 1 : 9973) {
    std::string attendu = std::to_string(n);
    for (int minimum = 0; minimum <= 8; minimum += 4) {
      std::string chiffres = attendu;
      if (n == 0 && minimum == 0) chiffres.clear();
      if (chiffres.size() < static_cast<std::size_t>(minimum))
        chiffres.insert(0, static_cast<std::size_t>(minimum) - chiffres.size(), '0');
      const std::uint64_t mot = TexteAligneADroite(n, minimum);
      ASSERT_EQ(Texte(mot), std::string(8 - chiffres.size(), ' ') + chiffres) << n;
      std::uint64_t relu = 0;
      // A minimum of 0 is needed here: for n = 0 written with no minimum the word is all blanks,
      // which a minimum of 1 refuses.
      ASSERT_TRUE(BlancsPuisChiffres(mot, 0, relu));
      ASSERT_EQ(relu, n);
    }
  }
}

}  // namespace
}  // namespace morvalis
