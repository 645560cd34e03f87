#include "ui/logique/RechercheSansAccents.h"

#include <gtest/gtest.h>

namespace morvalis {

void PrintTo(const Occurrence& occurrence, std::ostream* sortie) {
  *sortie << '[' << occurrence.debut << ", " << occurrence.fin << ')';
}

namespace {

TEST(RechercheSansAccents, FindsWhateverTheCaseAndTheAccentsOnEitherSide) {
  struct Cas {
    const char* cherche;
    const char* texte;
    std::optional<Occurrence> occurrence;
  };
  const Cas cas[] = {
      {"theme", "Le num\xE9ro de th\xE8me: '9'", Occurrence{13, 18}},
      {"TH\xC8ME", "le theme", Occurrence{3, 8}},
      {"numero", "NUM\xC9RO", Occurrence{0, 6}},
      {"ca", "\xC7" "a", Occurrence{0, 2}},
      {"oeuvre", "\x8C" "uvre", Occurrence{0, 5}},   // a ligature against two letters
      {"\x9C", "c\x9Cur", Occurrence{1, 2}},         // and against itself
      {"coeur", "C\x8C" "UR", Occurrence{0, 4}},
      {"co", "c\x9Cur", Occurrence{0, 2}},           // a match ending within a ligature takes it
      {"strasse", "Stra\xDF" "e", Occurrence{0, 6}},
      {"zurich", "Z\xFCrich", Occurrence{0, 6}},
      {"1 000", "1\xA0" "000", Occurrence{0, 5}},   // the no-break space of grouped digits
      {"themes", "th\xE8me", std::nullopt},          // a match past the end
      {"th\xE8me", "thym", std::nullopt},
      {"e", "", std::nullopt},
      {"", "thème", Occurrence{0, 0}},               // an empty search finds everything
  };
  for (const Cas& c : cas) {
    const RechercheSansAccents recherche(c.cherche);
    EXPECT_EQ(recherche.Dans(c.texte), c.occurrence) << c.cherche << " / " << c.texte;
    EXPECT_EQ(recherche.Trouve(c.texte), c.occurrence.has_value()) << c.cherche;
  }
}

TEST(RechercheSansAccents, FindsTheNextMatchFromAPosition) {
  const RechercheSansAccents recherche("e");
  const std::string texte = "\xC9t\xE9";  // "Été"
  EXPECT_EQ(recherche.Dans(texte, 0), (Occurrence{0, 1}));
  EXPECT_EQ(recherche.Dans(texte, 1), (Occurrence{2, 3}));
  EXPECT_EQ(recherche.Dans(texte, 3), std::nullopt);
  EXPECT_EQ(recherche.Dans(texte, 4), std::nullopt);
}

// Every byte folds to what folds to itself, with neither capital nor accented letter left: a
// wrong row of the table shows here.
TEST(PlierSansAccents, EveryByteFoldsOnceForAll) {
  for (unsigned octet = 0; octet < 256; ++octet) {
    const std::string plie = PlierSansAccents(std::string(1, static_cast<char>(octet)));
    EXPECT_EQ(PlierSansAccents(plie), plie) << octet;
    for (const char c : plie) {
      const auto u = static_cast<unsigned char>(c);
      EXPECT_FALSE(u >= 'A' && u <= 'Z') << octet;
      const bool lettreAccentuee = (u >= 0xC0 && u != 0xD7 && u != 0xF7) ||
                                   u == 0x8A || u == 0x8C || u == 0x8E || u == 0x9A ||
                                   u == 0x9C || u == 0x9E || u == 0x9F;
      EXPECT_FALSE(lettreAccentuee) << octet;
    }
  }
  EXPECT_EQ(PlierSansAccents("\xC9" "cole \xE0 No\xEBl, \x8C" "uvre"), "ecole a noel, oeuvre");
}

}  // namespace
}  // namespace morvalis
