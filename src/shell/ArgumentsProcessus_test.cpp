#include "shell/ArgumentsProcessus.h"

#include <gtest/gtest.h>

#include "io/Utf16.h"

namespace morvalis {
namespace {

TEST(TexteApresNomProgramme, TheProgramNameEndsAtTheFirstBlankOutsideQuotes) {
  const struct {
    std::u16string ligne;
    std::u16string texte;
  } cas[] = {
      {u"morvalis.exe a.ptp b.ptv", u"a.ptp b.ptv"},
      {u"morvalis.exe", u""},
      {u"morvalis.exe   ", u""},
      {u"morvalis.exe \t a.ptp\t b.ptv  ", u"a.ptp\t b.ptv  "},
      {u"\"C:\\Program Files\\Morvalis\\morvalis.exe\" a.ptp b.ptv", u"a.ptp b.ptv"},
      // A quote in the middle of the name opens a quoted part too.
      {u"C:\\\"Mes outils\"\\morvalis.exe a.ptp b.ptv", u"a.ptp b.ptv"},
      // After the name, quotes are ordinary characters.
      {u"morvalis.exe \"mon lot.ptv\" b.ptp", u"\"mon lot.ptv\" b.ptp"},
      {u"morvalis.exe relev\u00E9-\u03A9.ptp b.ptv", u"relev\u00E9-\u03A9.ptp b.ptv"},
      // An unclosed quote takes the whole line into the name.
      {u"\"morvalis.exe a.ptp b.ptv", u""},
      {u"", u""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TexteApresNomProgramme(c.ligne), c.texte) << Utf16VersUtf8(c.ligne);
  }
}

}  // namespace
}  // namespace morvalis
