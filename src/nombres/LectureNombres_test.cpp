/*
 * Pins down which windows LireEntier16 and LireDecimal accept, the value they give, and that a
 * refusal leaves the caller's variable as it was. Tables list accepted and refused forms; a last
 * test repeats a reading under a locale with a decimal comma, when one is installed.
 */
#include "nombres/LectureNombres.h"

#include <gtest/gtest.h>

#include <clocale>

namespace morvalis {
namespace {

TEST(LireEntier16, AcceptsSignedWholeNumbersThatFitSixteenBits) {
  struct Cas {
    const char* fenetre;
    std::int16_t attendu;
  };
  // Leading zeros keep the running value at 0, so length alone refuses nothing. 32768 passes the
  // digit loop and is then kept with a minus and refused without one.
  const Cas acceptes[] = {{"12", 12},       {"  12", 12},        {"12  ", 12},   {"-5", -5},
                          {"+7", 7},        {" 0400", 400},      {"32767", 32767},
                          {"-32768", -32768}, {"00000000000042", 42}};
  for (const auto& [fenetre, attendu] : acceptes) {
    std::int16_t valeur = 0;
    EXPECT_TRUE(LireEntier16(fenetre, valeur)) << fenetre;
    EXPECT_EQ(valeur, attendu) << fenetre;
  }
}

TEST(LireEntier16, RefusesEverythingElseAndKeepsTheValue) {
  // 99999999999 is left at the fifth 9, where 99999 exceeds 32768, before 32 bits could overflow.
  for (const char* fenetre : {"", "    ", "12.0", "12.5", "12.", "1 2", "32768", "-32769", "+",
                              "-", "0x1F", "1e3", "12a", "\t12", "--1", "99999999999"}) {
    std::int16_t valeur = 77;
    EXPECT_FALSE(LireEntier16(fenetre, valeur)) << '"' << fenetre << '"';
    EXPECT_EQ(valeur, 77) << fenetre;
  }
}

TEST(LireDecimal, AcceptsDigitsWithAtMostOnePoint) {
  struct Cas {
    const char* fenetre;
    double attendu;
  };
  const Cas acceptes[] = {{"5", 5.0},        {"5.", 5.0},      {".5", 0.5},
                          {"-.5", -0.5},     {"+12.25", 12.25}, {"  2600123.456", 2600123.456},
                          {"8.2  ", 8.2},    {"-0", -0.0}};
  for (const auto& [fenetre, attendu] : acceptes) {
    double valeur = 0;
    EXPECT_TRUE(LireDecimal(fenetre, valeur)) << fenetre;
    EXPECT_EQ(valeur, attendu) << fenetre;
  }
}

TEST(LireDecimal, RefusesOtherFormsAndKeepsTheValue) {
  for (const char* fenetre : {"", "   ", ".", "-.", "+", "1.2.3", "5809.749.51128", "1e3", "1E3",
                              "6,2", "1 000", "inf", "nan", "0x10", "12a", "\t1.5", "- 1"}) {
    double valeur = 9.5;
    EXPECT_FALSE(LireDecimal(fenetre, valeur)) << '"' << fenetre << '"';
    EXPECT_EQ(valeur, 9.5) << fenetre;
  }
}

TEST(LireDecimal, IgnoresADecimalCommaLocale) {
  // Copied, since a later setlocale call may overwrite the text it returned.
  const std::string avant = std::setlocale(LC_NUMERIC, nullptr);
  // Any locale whose decimal mark is a comma; the test holds whichever of them exists here.
  for (const char* locale : {"fr_FR.UTF-8", "fr_FR.utf8", "de_DE.UTF-8"})
    if (std::setlocale(LC_NUMERIC, locale) != nullptr) break;
  double valeur = 0;
  // EXPECT rather than ASSERT: a failed ASSERT would leave the test before the process-wide locale
  // is put back.
  EXPECT_TRUE(LireDecimal("6.2", valeur));
  EXPECT_EQ(valeur, 6.2);
  EXPECT_FALSE(LireDecimal("6,2", valeur));
  std::setlocale(LC_NUMERIC, avant.c_str());
}

}  // namespace
}  // namespace morvalis
