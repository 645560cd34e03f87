/*
 * A batch of three temporary sources is really converted, once to its end and once with a stop
 * requested. The fixture writes the sources and an earlier target for the second, then plans the
 * batch; the tests read back the tally and the files on disk. Only the second source is long
 * enough to reach a progress call, so that is where a stop takes effect.
 */
#include "ui/logique/ExecutionLot.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"
#include "ui/logique/SuiviExecution.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

// Stops the run at its first step once `arreter` is set.
struct SuiviArretable final : SuiviConversion {
  // Returning false asks the run to stop.
  bool Avancer(const AvanceeConversion&) override { return !arreter; }
  void TerminerLecture() override {}
  bool arreter = false;
};

// Three .ptp sources from the example, the second long enough to be told of its progress.
struct Lot : ::testing::Test {
  Lot() {
    const std::string exemple = LireFichier(MORVALIS_EXAMPLES_DIR "/lot-12.ptp");
    // Whole copies of the example are added until the text reaches three progress intervals,
    // counted at 80 bytes a line.
    std::string longue;
    while (longue.size() < 3 * SuiviConversion::kLignesEntreAvancees * 80) longue += exemple;
    for (const auto& [nom, contenu] : {std::pair{"a.ptp", exemple}, {"b.ptp", longue},
                                       {"c.ptp", exemple}})
      EcrireFichier(dossier.Chemin(nom), contenu);
    // Known content from before the batch lets the cancel test see whether a stopped run touched
    // this target.
    EcrireFichier(dossier.Chemin("b.ptv"), "avant\r\n");
    const auto resultat =
        PlanifierLot(t.etat.services.fichiers,
                     {dossier.Chemin("a.ptp"), dossier.Chemin("b.ptp"), dossier.Chemin("c.ptp")},
                     dossier.Chemin(""), GenreFormat::Ptv);
    // If the plan was refused, std::get throws and the test fails during set-up.
    plan = std::get<PlanLot>(resultat);
  }
  test::EtatDeTest t;
  DossierTemporaire dossier;
  PlanLot plan{GenreFormat::Ptp, GenreFormat::Ptv, {}};
  SuiviArretable suivi;
};

TEST_F(Lot, EachFileInTurnToItsTargetWithItsLog) {
  const ExecutionLot execution = ExecuterLot(t.etat, suivi, plan, {});
  EXPECT_FALSE(execution.dernier.arret);
  for (const LigneBilanLot& ligne : execution.bilan.Lignes()) {
    EXPECT_EQ(ligne.etat, EtatFichierLot::Converti) << ligne.fichier.source;
    EXPECT_FALSE(LireFichier(ligne.fichier.cible).empty()) << ligne.fichier.cible;
    EXPECT_FALSE(LireFichier(ligne.fichier.journal).empty()) << ligne.fichier.journal;
  }
  // The first and third sources have the same content, so equal counts and equal targets show that
  // nothing of the long file between them leaks into the next run.
  EXPECT_EQ(execution.bilan.Lignes()[2].statistiques, execution.bilan.Lignes()[0].statistiques);
  EXPECT_EQ(LireFichier(dossier.Chemin("c.ptv")), LireFichier(dossier.Chemin("a.ptv")));
  // The state names the last file, as a run of it alone would.
  EXPECT_EQ(t.etat.NomFichierCible, dossier.Chemin("c.ptv"));
}

TEST_F(Lot, ACancelStopsTheFileInRunItsEarlierTargetKeptAndTheRest) {
  suivi.arreter = true;
  const ExecutionLot execution = ExecuterLot(t.etat, suivi, plan, {});
  ASSERT_TRUE(execution.dernier.arret);
  EXPECT_EQ(IssueDe(execution.dernier, false), IssueExecution::Interrompue);
  // The flag is set from the start, yet the first file ends before any progress call; the second
  // is stopped at its first one, and the third is never begun.
  const EtatFichierLot etats[] = {EtatFichierLot::Converti, EtatFichierLot::Annule,
                                  EtatFichierLot::NonCommence};
  for (std::size_t rang = 0; rang < 3; ++rang)
    EXPECT_EQ(execution.bilan.Lignes()[rang].etat, etats[rang]) << rang;
  EXPECT_FALSE(LireFichier(dossier.Chemin("a.ptv")).empty());
  EXPECT_EQ(LireFichier(dossier.Chemin("b.ptv")), "avant\r\n");
  EXPECT_FALSE(std::filesystem::exists(CheminSysteme(dossier.Chemin("c.ptv"))));
}

}  // namespace
}  // namespace morvalis
