/*
 * Runs ChoisirPoint against a log written to a temporary folder, loaded and shown through a viewer
 * model. The fixture lays out the log, the model and the points, and the tests then change the
 * filters or the picked line. Between them they reach a visible row, a hidden row and a line
 * without messages.
 */
#include "ui/logique/ChoixPoint.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

// A log with a read message on line 2 and a write message on line 4, and the points of lines
// 1 to 5, line 5 left out by the topic filter.
class ChoixPointTest : public ::testing::Test {
 protected:
  ChoixPointTest() {
    const std::string nom = dossier_.Chemin("lot.ptp.log");
    test::EcrireFichier(nom, test::TexteCrLf({"Titre", "18-Dec-2026, 09:30:05", "Fichier source:",
                                              "lot.ptp", "Fichier cible:", "lot.ptm",
                                              "LECTURE: ligne 2: Le champ 'x' n'est pas valide",
                                              "ligne deux", "ECRITURE: ligne 4: Probl\xE8me",
                                              "ligne quatre", "5 ligne(s) lues"}));
    test::SystemeFichiersDefaillant systeme;
    EXPECT_TRUE(journal_.Charger(systeme, nom));
    // The model is handed the address of journal_, which is declared before it and so is destroyed
    // after it.
    modele_.Montrer(&journal_);
    for (std::int64_t ligne = 1; ligne <= 5; ++ligne)
      points_.points.push_back(
          {0, 0, ligne, ligne == 5 ? EtatPoint::Ignore
                        : (ligne % 2 == 0 ? EtatPoint::AvecMessages : EtatPoint::Ecrit)});
  }

  test::DossierTemporaire dossier_;
  JournalConversion journal_;
  ModeleVisionneuse modele_;
  PointsDuPlan points_;
};

TEST_F(ChoixPointTest, ALineWithMessagesShowsItsRowEvenWhenTheFiltersHideIt) {
  const SuiteChoixPoint lecture = ChoisirPoint(journal_, modele_, points_, 2);
  EXPECT_TRUE(lecture.montrerRangee);
  EXPECT_FALSE(lecture.effacerFiltres);
  EXPECT_EQ(lecture.remarque, "");
  modele_.Filtrer(true, false, {});  // the write row hidden
  const SuiteChoixPoint ecriture = ChoisirPoint(journal_, modele_, points_, 4);
  EXPECT_EQ(ecriture.ligne, 4);
  EXPECT_TRUE(ecriture.montrerRangee);
  EXPECT_TRUE(ecriture.effacerFiltres);
}

TEST_F(ChoixPointTest, ALineWithoutMessagesGetsARemarkThatReplacesTheLastOne) {
  struct Cas {
    std::int64_t ligne;
    const char* remarque;
  };
  const Cas cas[] = {
      {3, "Ligne 3 : écrite dans la cible, sans message"},
      {5, "Ligne 5 : laissée de côté par le filtre des thèmes, sans message"},
      {2, ""},  // a row again: the remark goes
  };
  for (const Cas& c : cas) {
    const SuiteChoixPoint suite = ChoisirPoint(journal_, modele_, points_, c.ligne);
    EXPECT_EQ(suite.ligne, c.ligne);
    EXPECT_EQ(suite.remarque, c.remarque) << c.ligne;
    // An empty expected remark stands for a line with a row, so one column checks both outcomes.
    EXPECT_EQ(suite.montrerRangee, c.remarque[0] == '\0') << c.ligne;
  }
}

}  // namespace
}  // namespace morvalis
