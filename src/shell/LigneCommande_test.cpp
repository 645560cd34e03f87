/*
 * Checks how the argument text is cut into words and how the batch, --dc and --ouvrir forms are
 * read from it. The forms are driven mostly by tables, one row per command line. The outputs of
 * the batch and --dc rows start from markers, "?" or -1, so an expected marker means that the
 * function left the caller's value alone.
 */
#include "shell/LigneCommande.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

using Mots = std::vector<std::string>;

TEST(DecouperLigneCommande, SplitsOnSpacesAndTabsOnly) {
  EXPECT_EQ(DecouperLigneCommande("", 4), Mots{""});
  // The parentheses keep the macro from taking the commas between the braces as separators of its
  // own arguments.
  EXPECT_EQ(DecouperLigneCommande(" \t a.ptv \t\t b.ptp  ", 4), (Mots{"", "a.ptv", "b.ptp"}));
  EXPECT_EQ(DecouperLigneCommande("\"my file.ptv\" b.ptp", 4),
            (Mots{"", "\"my", "file.ptv\"", "b.ptp"}));
  // Carriage return and line feed are not blanks here: they stay inside the single word.
  EXPECT_EQ(DecouperLigneCommande("a\rb\nc", 4), (Mots{"", "a\rb\nc"}));
  EXPECT_EQ(DecouperLigneCommande("a b c d e f", 4), (Mots{"", "a", "b", "c", "d"}));
}

// In a row, -1 for echelle or theme stands for "not set", the value that the loop puts there
// before the call.
struct CasArguments {
  const char* texte;
  bool accepte;
  std::int16_t echelle;
  std::int32_t theme;
};

TEST(LireArguments, AcceptsTwoOrFourWordsWithScaleAndTopicInTheirLists) {
  const CasArguments cas[] = {
      {"a.ptv b.ptp", true, -1, -1},
      {"a.ptv b.ptp 500", false, -1, -1},
      {"a.ptv b.ptp 500 od", true, 2, 3},
      {"a.ptv b.ptp 250 Cs", true, 1, 2},
      {"a.ptv b.ptp 5000 OD  extra words", true, 6, 3},
      {"a.ptv b.ptp 1:500 CS", false, -1, -1},
      {"a.ptv b.ptp 0500 CS", false, -1, -1},
      {"a.ptv b.ptp 750 XX", false, -1, -1},
      {"a.ptv b.ptp 1000 XX", false, 3, -1},  // the scale is set before the topic is refused
      {"a.ptv", false, -1, -1},
      {"   ", false, -1, -1},
      {"\"my file.ptv\" b.ptp", false, -1, -1},
  };
  // The variables are made anew for each row, so a value set by one line cannot pass for the
  // result of the next.
  for (const auto& c : cas) {
    std::string source = "?", cible = "?";
    std::int16_t echelle = -1;
    std::int32_t theme = -1;
    EXPECT_EQ(LireArguments(c.texte, source, cible, echelle, theme), c.accepte) << c.texte;
    EXPECT_EQ(echelle, c.echelle) << c.texte;
    EXPECT_EQ(theme, c.theme) << c.texte;
  }
}

TEST(LireArguments, SetsTheNamesAsSoonAsTheWordCountIsRight) {
  std::string source, cible;
  std::int16_t echelle = 0;
  std::int32_t theme = 0;
  // 750 is not a listed scale, so the line is refused, yet its four words are enough for both
  // names to be set.
  EXPECT_FALSE(LireArguments("x.ptv y.ptp 750 CS", source, cible, echelle, theme));
  EXPECT_EQ(source, "x.ptv");
  EXPECT_EQ(cible, "y.ptp");
  // Two words without blanks inside their quotes: the line is accepted, and the quotes remain part
  // of the names.
  EXPECT_TRUE(LireArguments("\"a.ptv\" \"b.ptp\"", source, cible, echelle, theme));
  EXPECT_EQ(source, "\"a.ptv\"");
  EXPECT_EQ(cible, "\"b.ptp\"");
}

// formeDC and accepte are separate because a line can belong to the form and still be refused, as
// "--dc a.pts b.ptv" is for want of a topic.
struct CasFormeDC {
  const char* texte;
  bool formeDC;   // the first word is --dc
  bool accepte;
  const char* source;
  const char* cible;
  std::int32_t theme;
};

TEST(LireArgumentsDC, TakesExactlyFourWordsWithATopicInItsList) {
  const CasFormeDC cas[] = {
      {"--dc a.pts b.ptv CS", true, true, "a.pts", "b.ptv", 2},
      {" \t--dc  a.pts\tb.ptv od ", true, true, "a.pts", "b.ptv", 3},
      {"--dc a b Cs", true, true, "a", "b", 2},  // the form, not the names, chooses
      {"--dc a.pts b.ptv", true, false, "?", "?", -1},
      {"--dc a.pts b.ptv CS extra", true, false, "?", "?", -1},
      {"--dc a.pts b.ptv 1000 CS", true, false, "?", "?", -1},
      {"--dc a.pts b.ptv XX", true, false, "?", "?", -1},
      {"--dc", true, false, "?", "?", -1},
      {"--DC a.pts b.ptv CS", false, false, "?", "?", -1},
      {"--dc=a.pts b.ptv CS", false, false, "?", "?", -1},
      {"a.pts --dc b.ptv CS", false, false, "?", "?", -1},
      {"a.pts b.ptv", false, false, "?", "?", -1},
      {"", false, false, "?", "?", -1},
  };
  for (const auto& c : cas) {
    std::string source = "?", cible = "?";
    std::int32_t theme = -1;
    EXPECT_EQ(CommenceParFormeDC(c.texte), c.formeDC) << c.texte;
    // Run on lines outside the form too: LireArgumentsDC checks the first word itself and needs no
    // earlier call to CommenceParFormeDC.
    EXPECT_EQ(LireArgumentsDC(c.texte, source, cible, theme), c.accepte) << c.texte;
    EXPECT_EQ(source, c.source) << c.texte;
    EXPECT_EQ(cible, c.cible) << c.texte;
    EXPECT_EQ(theme, c.theme) << c.texte;
  }
}

// fichier counts only where formeOuvrir is true; in the other rows it is a filler that is not
// compared.
struct CasFormeOuvrir {
  const char* texte;
  bool formeOuvrir;  // the first word is --ouvrir
  const char* fichier;
};

TEST(FichierFormeOuvrir, TakesTheRestOfTheLineAsOneName) {
  const CasFormeOuvrir cas[] = {
      {"--ouvrir lot.ptp", true, "lot.ptp"},
      {" \t--ouvrir \t lot.ptp \t", true, "lot.ptp"},
      {"--ouvrir mon  lot.ptp", true, "mon  lot.ptp"},
      {"--ouvrir \"C:\\Mes relev\xC3\xA9s\\lot.ptv\"", true,
       "C:\\Mes relev\xC3\xA9s\\lot.ptv"},
      // Quotes keep the blanks that begin or end a name, and quotes that are part of it.
      {"--ouvrir \" lot.pts \"", true, " lot.pts "},
      {"--ouvrir \"\"lot.ptp\"\"", true, "\"lot.ptp\""},
      {"--ouvrir lot\".ptp", true, "lot\".ptp"},
      {"--ouvrir \"", true, "\""},
      // One name, whatever follows: the window refuses what it cannot open.
      {"--ouvrir a.ptp b.ptv", true, "a.ptp b.ptv"},
      {"--ouvrir --help", true, "--help"},
      {"--ouvrir", true, ""},
      {"--ouvrir \t ", true, ""},
      {"--ouvrir \"\"", true, ""},
      {"--OUVRIR lot.ptp", false, ""},
      {"--ouvrir=lot.ptp", false, ""},
      {"lot.ptp --ouvrir", false, ""},
      {"", false, ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(CommenceParFormeOuvrir(c.texte), c.formeOuvrir) << c.texte;
    // FichierFormeOuvrir searches the text for the word and cuts after it, so it may be called
    // only once CommenceParFormeOuvrir has answered true.
    if (c.formeOuvrir) {
      EXPECT_EQ(FichierFormeOuvrir(c.texte), c.fichier) << c.texte;
    }
  }
}

}  // namespace
}  // namespace morvalis
