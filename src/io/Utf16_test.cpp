/*
 * Checks the UTF-16 and UTF-8 conversions with tables of cases, each labelled so that a failure
 * names its row. Valid text must survive both directions; malformed text is tested in one
 * direction only, since U+FFFD does not tell what it replaced.
 */
#include "io/Utf16.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

// The boundary row gives its lengths, 11 bytes and 6 units, because it starts with a NUL that
// would otherwise end the literal.
TEST(Utf16, ConvertsEveryRangeBothWays) {
  const struct {
    const char* cas;
    std::string utf8;
    std::u16string utf16;
  } cas[] = {
      {"vide", "", u""},
      {"ASCII", "lot-12.ptp", u"lot-12.ptp"},
      {"deux octets", "relev\xC3\xA9", u"relev\u00E9"},
      {"trois octets", "\xE2\x82\xAC\xE4\xB8\xAD", u"\u20AC\u4E2D"},
      {"quatre octets: une paire de surrogats", "\xF0\x9F\x93\x8D", u"\U0001F4CD"},
      {"bornes", std::string("\0\x7F\xC2\x80\xEF\xBF\xBF\xF4\x8F\xBF\xBF", 11),
       std::u16string(u"\0\u007F\u0080\uFFFF\U0010FFFF", 6)},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Utf8VersUtf16(c.utf8), c.utf16) << c.cas;
    EXPECT_EQ(Utf16VersUtf8(c.utf16), c.utf8) << c.cas;
  }
}

// With two high surrogates before a low one, only the first is replaced: the second still pairs,
// giving U+1F4CD.
TEST(Utf16, LoneSurrogatesBecomeTheReplacementCharacter) {
  const struct {
    const char* cas;
    std::u16string utf16;
    std::string utf8;
  } cas[] = {
      {"haut seul à la fin", u"a\xD83D", "a\xEF\xBF\xBD"},
      {"bas seul", u"\xDCCD" u"b", "\xEF\xBF\xBD" "b"},
      {"haut suivi d'un caractère", u"\xD83Dx", "\xEF\xBF\xBDx"},
      {"deux hauts puis un bas", u"\xD83D\xD83D\xDCCD", "\xEF\xBF\xBD\xF0\x9F\x93\x8D"},
  };
  for (const auto& c : cas) EXPECT_EQ(Utf16VersUtf8(c.utf16), c.utf8) << c.cas;
}

// Decoding resumes one byte after each failure, so ED A0 80 gives three replacements, not one.
TEST(Utf16, InvalidUtf8BytesBecomeOneReplacementEach) {
  const struct {
    const char* cas;
    std::string utf8;
    std::u16string utf16;
  } cas[] = {
      {"octet Windows-1252", "relev\xE9.ptp", u"relev\uFFFD.ptp"},
      {"séquence tronquée", "a\xC3", u"a\uFFFD"},
      {"surrogat écrit en UTF-8", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"forme trop longue", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"au-delà de U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cas) EXPECT_EQ(Utf8VersUtf16(c.utf8), c.utf16) << c.cas;
}

}  // namespace
}  // namespace morvalis
