#include "points/TexteFixe.h"

#include <gtest/gtest.h>

#include <string>

namespace morvalis {
namespace {

TEST(TexteFixe, HoldsEveryLengthUpToItsCapacityAndKeepsTheStartOfALongerText) {
  TexteFixe<4> texte;
  EXPECT_TRUE(texte.empty());
  for (const std::string& mot : {std::string("a"), std::string("abcd"), std::string(""),
                                 std::string("a\0c", 3), std::string("abc")}) {
    texte = mot;
    EXPECT_EQ(texte.size(), mot.size());
    EXPECT_EQ(std::string_view(texte), mot);
  }
  // A window past the end of a line has no characters at all, not even an address.
  texte = std::string_view();
  EXPECT_TRUE(texte.empty());
  texte = "abcdef";
  EXPECT_EQ(texte, "abcd");
  // A shorter text leaves nothing of the longer one before it.
  texte = "xy";
  EXPECT_EQ(texte, "xy");
  EXPECT_FALSE(texte == "xycd");
  EXPECT_EQ(texte, TexteFixe<4>{"xy"});
  EXPECT_FALSE(texte == TexteFixe<4>{"xyz"});
}

TEST(CopierTexteCourt, CopiesEveryLengthUpTo16AndNothingAround) {
  const std::string source = "0123456789ABCDEFG";
  for (std::size_t n = 0; n <= 16; ++n) {
    std::string cible(18, '.');
    CopierTexteCourt(cible.data() + 1, source.data(), n);
    EXPECT_EQ(cible, "." + source.substr(0, n) + std::string(17 - n, '.')) << n;
  }
}

}  // namespace
}  // namespace morvalis
