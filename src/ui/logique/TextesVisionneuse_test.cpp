/*
 * Checks the viewer's texts on logs written to a temporary folder and loaded back as the program
 * loads them, whole or cut short as by a stopped run. The texts on titles, unreadable files and
 * points need no log and are checked from plain values.
 */
#include "ui/logique/TextesVisionneuse.h"

#include <gtest/gtest.h>

#include "testing/EchantillonsVisionneuse.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

// A complete log with a line whose messages have a copy of the source line and one cut before
// its copy, as a run stopped in the middle leaves it.
const std::string kJournal =
    test::kDebutJournal +
    "8 ligne(s) lues dans le fichier source\r\n"
    "0 ligne(s) ignor\xE9"
    "e(s) lors de la conversion\r\n";

struct Textes : ::testing::Test {
  // The folder and file system belong to the fixture, so each test has its own; a second call in a
  // test writes over the same log name.
  JournalConversion Lire(const std::string& texte) {
    test::EcrireFichier(dossier.Chemin("lot.ptp.log"), texte);
    JournalConversion journal;
    EXPECT_TRUE(journal.Charger(systeme, dossier.Chemin("lot.ptp.log")));
    return journal;
  }
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
};

TEST_F(Textes, TheHeaderGoesByPairsEvenCut) {
  struct Cas {
    const char* journal;
    const char* enTete;
  };
  // From a full header followed by an entry, which must stay out, down to an empty log: a label
  // without its file ends its row with no trailing space.
  const Cas cas[] = {
      {"T\r\nD\r\nS:\r\ns\r\nC:\r\nc\r\nLECTURE: ligne 1: a\r\n", "T D\nS: s\nC: c"},
      {"T\r\nD\r\nS:\r\n", "T D\nS:"},
      {"T\r\n", "T"},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(EnTeteJournal(Lire(c.journal)), c.enTete) << c.journal;
}

TEST_F(Textes, StatisticsAndARowsDetail) {
  const JournalConversion journal = Lire(kJournal);
  // The literal is split after \xE9 because the hexadecimal escape would otherwise take the "e"
  // that follows as one more digit.
  EXPECT_EQ(BilanJournal(journal),
            "8 ligne(s) lues dans le fichier source\n"
            "0 ligne(s) ignor\xE9"
            "e(s) lors de la conversion");
  ModeleVisionneuse visionneuse;
  visionneuse.Montrer(&journal);
  EXPECT_EQ(DetailRangee(visionneuse, 0),
            "Ligne 3\n"
            "LECTURE: Le num\xE9ro de commune: '0401' n'est pas valide\n"
            "LECTURE: La nature: '7' n'est pas valide\n"
            "060401  15        2010 7 O");
}

TEST_F(Textes, ARowWithoutItsCopyEndsItsDetailEmpty) {
  const JournalConversion journal = Lire(kJournal.substr(0, kJournal.find("LECTURE: ligne 3: La")));
  ModeleVisionneuse visionneuse;
  visionneuse.Montrer(&journal);
  EXPECT_EQ(DetailRangee(visionneuse, 0),
            "Ligne 3\nLECTURE: Le num\xE9ro de commune: '0401' n'est pas valide\n");
  // A log that stops at an entry has no closing lines, so its statistics are empty.
  EXPECT_EQ(BilanJournal(journal), "");
}

TEST(TextesVisionneuse, TitleAndUnreadableFiles) {
  // The title is worked out from the path alone, so no log is written there.
  const std::string journal = test::DossierTemporaire().Chemin("lot.ptp.log");
  EXPECT_EQ(TitreVisionneuse(journal), "Journal de conversion - lot.ptp.log");
  EXPECT_EQ(JournalIllisible("lot.log"), "Le journal lot.log ne peut pas être lu.");
  EXPECT_EQ(SourceIllisible("lot.ptp"), "La source lot.ptp ne peut pas être lue.");
  EXPECT_EQ(TexteIllisibles("1 234"), "1 234 ligne(s) sans coordonnées lisibles, absentes du plan");
}

TEST(TextesVisionneuse, APointWithoutMessageIsToldOnAClick) {
  PointsDuPlan points;
  // Each point holds its line in third place, which is what the search goes by; the positions are
  // all alike and play no part.
  points.points = {{0, 0, 1, EtatPoint::Ecrit},
                   {0, 0, 2, EtatPoint::Ignore},
                   {0, 0, 3, EtatPoint::AvecMessages},
                   {0, 0, 4, EtatPoint::Ecrit}};
  struct Cas {
    std::int64_t ligne;
    const char* texte;
  };
  const Cas cas[] = {
      {1, "Ligne 1 : écrite dans la cible, sans message"},
      {2, "Ligne 2 : laissée de côté par le filtre des thèmes, sans message"},
  };
  for (const Cas& c : cas) EXPECT_EQ(PointSansMessage(points, c.ligne), c.texte) << c.ligne;
}

}  // namespace
}  // namespace morvalis
