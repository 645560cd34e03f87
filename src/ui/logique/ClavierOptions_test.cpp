/*
 * Compares the whole keyboard description of two option dialogs, one with two lists and one with a
 * single list, with the expected tab order, captions and default controls. The descriptions come
 * from DescriptionOptionsDe, so a change of its names or captions shows here too.
 */
#include "ui/logique/ClavierOptions.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(ClavierOptions, FieldsThenButtonsEnterConvertsEscapeAbandonsFocusOnTheFirstList) {
  struct Cas {
    GenreFormat source;
    std::vector<std::string_view> tabulation;
    std::vector<LibelleClavier> libelles;
  };
  // Tab order names the lists while the captions name their labels; only the buttons appear under
  // the same name in both.
  const Cas cas[] = {
      {GenreFormat::Ptv,
       {"lstEchelle", "lstTheme", "btnConvertir", "btnAbandonner"},
       {{"lblEchelle", "&Echelle du plan:"},
        {"lblTheme", "&Thème pour Points de situation:"},
        {"btnConvertir", "&Convertir"},
        {"btnAbandonner", "&Abandonner"}}},
      {GenreFormat::Pts,
       {"lstTheme", "btnConvertir", "btnAbandonner"},
       {{"lblTheme", "&Thème pour Points de situation:"},
        {"btnConvertir", "&Convertir"},
        {"btnAbandonner", "&Abandonner"}}},
  };
  for (const Cas& c : cas) {
    const DescriptionOptions* description = DescriptionOptionsDe(c.source);
    // Stops the test here, since the pointer is dereferenced next.
    ASSERT_NE(description, nullptr);
    const ClavierOptions clavier = ClavierDe(*description);
    EXPECT_EQ(clavier.tabulation, c.tabulation);
    EXPECT_EQ(clavier.libelles, c.libelles);
    EXPECT_EQ(clavier.premierFocus, c.tabulation.front());
    EXPECT_EQ(clavier.parDefaut, "btnConvertir");
    EXPECT_EQ(clavier.annulation, "btnAbandonner");
  }
}

}  // namespace
}  // namespace morvalis
