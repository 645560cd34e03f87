/*
 * Runs the model on a sample log written to a temporary folder and loaded through
 * JournalConversion, so row contents and filters are tested against a log really read. The fixture
 * shows the log before each test; the tests then filter or replace it and compare the source line
 * numbers of the remaining rows.
 */
#include "ui/logique/ModeleVisionneuse.h"

#include <gtest/gtest.h>

#include "testing/EchantillonsVisionneuse.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::kJournalVisionneuse;

struct Visionneuse : ::testing::Test {
  Visionneuse() {
    test::EcrireFichier(dossier.Chemin("lot.ptp.log"), kJournalVisionneuse);
    EXPECT_TRUE(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
    modele.Montrer(&journal);
  }
  std::vector<std::int64_t> Lignes() const {
    std::vector<std::int64_t> lignes;
    for (std::size_t rang = 0; rang < modele.NombreRangees(); ++rang)
      lignes.push_back(modele.Entree(rang).numeroLigne);
    return lignes;
  }
  // Members are destroyed in reverse order: the model goes before the log it points to, and the
  // folder last.
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  JournalConversion journal;
  ModeleVisionneuse modele;
};

TEST_F(Visionneuse, OneRowPerLineWithMessages) {
  EXPECT_EQ(Lignes(), (std::vector<std::int64_t>{3, 5, 8}));
  EXPECT_EQ(modele.Messages(0),
            "LECTURE: Le num\xE9ro de commune: '0401' n'est pas valide\n"
            "LECTURE: La nature: '7' n'est pas valide");
  EXPECT_EQ(modele.MessagesEnLigne(0),
            "LECTURE: Le num\xE9ro de commune: '0401' n'est pas valide  |  "
            "LECTURE: La nature: '7' n'est pas valide");
  EXPECT_EQ(modele.LigneSource(0), "060401  15        2010 7 O");
  // The literal is cut after \xE9 because a hex escape takes every hex digit that follows, and the
  // "c" of "criture" is one.
  EXPECT_EQ(modele.Messages(1), "ECRITURE: Probl\xE8me lors de l'\xE9" "criture du th\xE8me");
  EXPECT_EQ(modele.RangDeLigne(5), 1u);
  EXPECT_FALSE(modele.RangDeLigne(4));
}

TEST_F(Visionneuse, FiltersByKindAndText) {
  struct Cas {
    const char* quoi;
    bool lecture;
    bool ecriture;
    const char* texte;  // Windows-1252
    std::vector<std::int64_t> lignes;
  };
  const Cas cas[] = {
      {"tout", true, true, "", {3, 5, 8}},
      {"lecture", true, false, "", {3}},
      {"écriture", false, true, "", {5, 8}},
      {"rien", false, false, "", {}},
      {"texte d'un message, autre casse", true, true, "NATURE", {3}},
      {"lettres accentuées, autre casse", true, true, "PROBL\xC8ME", {5}},
      {"sans les accents", true, true, "probleme", {5}},
      {"accent en trop", true, true, "pr\xF4" "bl\xE8" "me", {5}},
      {"texte de la ligne source", true, true, "4444", {8}},
      {"référence de ligne", true, true, "ligne 5:", {5}},
      {"texte et genre", false, true, "nature", {}},
      {"absent", true, true, "introuvable", {}},
  };
  for (const Cas& c : cas) {
    // One model serves all the cases, which also shows that a filter starts again from the whole
    // log: the rows come back after "rien" has emptied the list.
    modele.Filtrer(c.lecture, c.ecriture, c.texte);
    EXPECT_EQ(Lignes(), c.lignes) << c.quoi;
    EXPECT_EQ(modele.NombreEntrees(), 3u) << c.quoi;
  }
}

TEST_F(Visionneuse, TheRowOfALineFilteredOutIsNone) {
  modele.Filtrer(false, true, "");
  EXPECT_FALSE(modele.RangDeLigne(3));
  EXPECT_EQ(modele.RangDeLigne(8), 1u);
}

TEST_F(Visionneuse, NoLogNoRows) {
  // The fixture has already shown a log, so this checks that its rows are dropped and that
  // filtering without a log is harmless.
  modele.Montrer(nullptr);
  modele.Filtrer(true, true, "");
  EXPECT_EQ(modele.NombreRangees(), 0u);
  EXPECT_EQ(modele.NombreEntrees(), 0u);
  EXPECT_FALSE(modele.RangDeLigne(3));
}

TEST(TexteVisionneuse, Counts) { EXPECT_EQ(TexteNombreRangees("2", "3"), "2 ligne(s) sur 3"); }

}  // namespace
}  // namespace morvalis
