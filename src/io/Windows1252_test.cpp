#include "io/Windows1252.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(TexteAnsi, ConvertsProgramTextsToSingleBytesWhileCompiling) {
  constexpr TexteAnsi texte{"créé, l'écriture, € œ"};
  EXPECT_EQ(texte.Vue(), "cr\xE9\xE9, l'\xE9" "criture, \x80 \x9C");
}

TEST(Windows1252, RoundTripsEveryAssignedByteThroughUtf8) {
  for (int octet = 1; octet < 256; ++octet) {
    const std::string ansi(1, static_cast<char>(octet));
    const bool nonAttribue = octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 ||
                             octet == 0x9D;
    if (nonAttribue) {
      EXPECT_EQ(Windows1252VersUtf8(ansi), "\xEF\xBF\xBD") << octet;
    } else {
      EXPECT_EQ(TexteSystemeVersWindows1252(Windows1252VersUtf8(ansi)), ansi) << octet;
    }
  }
}

TEST(Windows1252, SystemNamesAreConvertedOnlyWhenValidUtf8) {
  struct Cas {
    std::string systeme;
    std::string attendu;
  };
  const Cas cas[] = {
      {"lot.ptp", "lot.ptp"},
      {"relev\xC3\xA9.ptp", "relev\xE9.ptp"},        // UTF-8 é
      {"relev\xE9.ptp", "relev\xE9.ptp"},            // already single-byte: kept as it is
      {"\xE2\x82\xAC\xE4\xB8\xAD", "\x80?"},         // € is held, a CJK character is not
      {"a\xC3", "a\xC3"},                            // truncated sequence: taken byte for byte
      {"\xED\xA0\x80", "\xED\xA0\x80"},              // a surrogate is not valid UTF-8
  };
  for (const auto& [systeme, attendu] : cas) EXPECT_EQ(TexteSystemeVersWindows1252(systeme), attendu);
}

TEST(Windows1252, UpperCasesEverySmallLetterOfTheCodePage) {
  EXPECT_EQ(MajusculesWindows1252("az\xE9\xE6\xFE\xFF\x9A\x9C\x9E"),
            "AZ\xC9\xC6\xDE\x9F\x8A\x8C\x8E");
  // ß, µ, ÷, digits and signs have no capital of their own here.
  EXPECT_EQ(MajusculesWindows1252("\xDF\xB5\xF7" "09+-. "), "\xDF\xB5\xF7" "09+-. ");
}

}  // namespace
}  // namespace morvalis
