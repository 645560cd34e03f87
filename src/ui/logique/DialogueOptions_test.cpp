/*
 * These tests drive the option dialogs through their public methods, each built from the
 * description that DescriptionOptionsDe returns, so the program's own tables are under test. They
 * follow a dialog from its load through choices to Convertir or Abandonner, and check the codes,
 * the item indexes and the shown state after each step.
 */
#include "ui/logique/DialogueOptions.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(DialogueOptions, TheTwoDialogsAndTheirRows) {
  const DescriptionOptions* ptv = DescriptionOptionsDe(GenreFormat::Ptv);
  const DescriptionOptions* pts = DescriptionOptionsDe(GenreFormat::Pts);
  ASSERT_NE(ptv, nullptr);
  ASSERT_NE(pts, nullptr);
  // Null is the answer that lets a .ptp source convert without a dialog.
  EXPECT_EQ(DescriptionOptionsDe(GenreFormat::Ptp), nullptr);
  EXPECT_EQ(ptv->titre, "Convertir fichier de points Val en points Préc/Fiab");
  EXPECT_EQ(pts->titre, "Convertir fichier de points DC en points Val");
  // The counts are asserted, not just expected, because the indexing below would run past the rows
  // if one were missing.
  ASSERT_EQ(ptv->lignes.size(), 2u);
  ASSERT_EQ(pts->lignes.size(), 1u);
  EXPECT_EQ(ptv->lignes[0].libelle, "Echelle du plan:");
  EXPECT_EQ(ptv->lignes[1].libelle, "Thème pour Points de situation:");
  EXPECT_EQ(pts->lignes[0].libelle, "Thème pour Points de situation:");
  std::string echelles;
  for (const ChoixListe& choix : ptv->lignes[0].choix) echelles += std::string(choix.texte) + " ";
  EXPECT_EQ(echelles, "250 500 1000 2000 4000 5000 ");
}

TEST(DialogueOptions, LoadSelectsTheFirstItems) {
  DialogueOptions ptv(*DescriptionOptionsDe(GenreFormat::Ptv));
  EXPECT_EQ(ptv.CodeEchelle(), 1);
  EXPECT_EQ(ptv.ThemeSituation(), 2);
  EXPECT_EQ(ptv.Selection(0), 0u);
  EXPECT_EQ(ptv.Selection(1), 0u);
  EXPECT_FALSE(ptv.EstMontre());
  DialogueOptions pts(*DescriptionOptionsDe(GenreFormat::Pts));
  EXPECT_EQ(pts.ThemeSituation(), 2);
  // With no scale row in this dialog, nothing replaces the initial 0.
  EXPECT_EQ(pts.CodeEchelle(), 0);
}

TEST(DialogueOptions, EachChoiceGivesItsCode) {
  DialogueOptions ptv(*DescriptionOptionsDe(GenreFormat::Ptv));
  const std::int16_t echelles[] = {1, 2, 3, 4, 5, 6};
  for (std::size_t rang = 0; rang < std::size(echelles); ++rang) {
    ptv.Choisir(0, rang);
    EXPECT_EQ(ptv.CodeEchelle(), echelles[rang]) << rang;
    // A choice in one row must leave the other row's variable alone, here still at its loaded
    // code.
    EXPECT_EQ(ptv.ThemeSituation(), 2);
  }
  const std::int32_t themes[] = {2, 3};
  for (std::size_t rang = 0; rang < std::size(themes); ++rang) {
    ptv.Choisir(1, rang);
    EXPECT_EQ(ptv.ThemeSituation(), themes[rang]) << rang;
    // The first loop ended on the last scale, so 6 must survive the theme choices.
    EXPECT_EQ(ptv.CodeEchelle(), 6);
  }
}

TEST(DialogueOptions, ConvertirHidesAndHandsOverItsOptions) {
  struct Cas {
    GenreFormat source;
    // One item index per row, from the top; an empty list leaves the loaded defaults. For example
    // {5, 1} takes the sixth scale, code 6, and the second theme, code 3.
    std::vector<std::size_t> choix;
    ConversionDemandee attendue;
  };
  const Cas cas[] = {
      {GenreFormat::Ptv, {}, {GenreFormat::Ptv, GenreFormat::Ptp, 1, 2}},
      {GenreFormat::Ptv, {5, 1}, {GenreFormat::Ptv, GenreFormat::Ptp, 6, 3}},
      {GenreFormat::Pts, {}, {GenreFormat::Pts, GenreFormat::Ptv, 0, 2}},
      {GenreFormat::Pts, {1}, {GenreFormat::Pts, GenreFormat::Ptv, 0, 3}},
  };
  for (const Cas& c : cas) {
    DialogueOptions dialogue(*DescriptionOptionsDe(c.source));
    dialogue.Montrer();
    for (std::size_t ligne = 0; ligne < c.choix.size(); ++ligne) dialogue.Choisir(ligne, c.choix[ligne]);
    const ConversionDemandee demande = dialogue.Convertir();
    EXPECT_FALSE(dialogue.EstMontre());
    EXPECT_EQ(demande.source, c.attendue.source);
    EXPECT_EQ(demande.cible, c.attendue.cible);
    EXPECT_EQ(demande.CodeEchelle, c.attendue.CodeEchelle);
    EXPECT_EQ(demande.ThemeSituation, c.attendue.ThemeSituation);
    // Shown again, the dialog keeps its choices.
    dialogue.Montrer();
    // Cases without choices compare nothing here.
    for (std::size_t ligne = 0; ligne < c.choix.size(); ++ligne)
      EXPECT_EQ(dialogue.Selection(ligne), c.choix[ligne]);
  }
}

TEST(DialogueOptions, AbandonnerHidesAndKeepsTheChoices) {
  DialogueOptions ptv(*DescriptionOptionsDe(GenreFormat::Ptv));
  ptv.Montrer();
  ptv.Choisir(0, 3);
  ptv.Abandonner();
  EXPECT_FALSE(ptv.EstMontre());
  // Item index 3 is "2000", whose code is 4: the index and the code are different numbers, and
  // both must outlive the hiding.
  EXPECT_EQ(ptv.CodeEchelle(), 4);
  EXPECT_EQ(ptv.Selection(0), 3u);
}

}  // namespace
}  // namespace morvalis
