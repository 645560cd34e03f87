/*
 * Drives the batch summary as a caller would, asking for the next file and recording its result,
 * over a plan of three files and with made-up results. One test runs the batch to its end, one
 * stops it at the second file in both possible ways, and the last compares the wording of the
 * states.
 */
#include "ui/logique/BilanLot.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

PlanLot PlanDeTrois() {
  PlanLot plan{GenreFormat::Ptp, GenreFormat::Ptv, {}};
  // Each file is a source, a target and a log, as in a.ptp, a.ptv and a.ptp.log.
  for (const char* nom : {"a", "b", "c"})
    plan.fichiers.push_back({std::string(nom) + ".ptp", std::string(nom) + ".ptv",
                             std::string(nom) + ".ptp.log"});
  return plan;
}

// No stop is set, which is what makes the result count as converted; only the first of the four
// statistics lines varies.
ResultatConversion Complet(const char* lues) {
  return {std::nullopt, {lues, "0 ligne(s) ignorée(s)", "0 erreur(s)", "0 erreur(s)"}};
}

TEST(BilanLot, TheFilesRunInTurnAndAllAreDone) {
  BilanLot bilan(PlanDeTrois());
  for (std::size_t rang = 0; rang < 3; ++rang) {
    // A fatal check: if the rank due were another one, the record below would be ignored.
    ASSERT_EQ(bilan.Suivant(), rang);
    bilan.Enregistrer(rang, Complet("12 ligne(s) lues"));
  }
  EXPECT_EQ(bilan.Suivant(), std::nullopt);
  // A single entry is expected, as states without files are left out of the counts.
  EXPECT_EQ(bilan.Comptes(),
            (std::vector<CompteBilanLot>{{EtatFichierLot::Converti, 3, "fichier(s) converti(s)"}}));
  EXPECT_EQ(bilan.Lignes()[2].fichier.cible, "c.ptv");
  EXPECT_EQ(bilan.Lignes()[2].statistiques[0], "12 ligne(s) lues");
}

TEST(BilanLot, AStopEndsTheBatchAndTheFilesDoneStayDone) {
  struct Cas {
    ArretConversion arret;
    EtatFichierLot etat;
  };
  // The two stops differ in whether they are fatal, and that alone decides between Annule and
  // Arrete.
  const Cas cas[] = {{ArretParUtilisateur(), EtatFichierLot::Annule},
                     {ArretSurProblemeFichier("b.ptv", ProblemeFichier::Creation),
                      EtatFichierLot::Arrete}};
  for (const Cas& c : cas) {
    BilanLot bilan(PlanDeTrois());
    // Recorded without asking for the next file first: Suivant only reads the progress, so calling
    // it is not a condition for recording.
    bilan.Enregistrer(0, Complet("5 ligne(s) lues"));
    bilan.Enregistrer(1, {c.arret, {}});
    EXPECT_EQ(bilan.Suivant(), std::nullopt);
    // A late answer for a file that never ran changes nothing.
    bilan.Enregistrer(2, Complet("7 ligne(s) lues"));
    // The first file was done before the stop at rank 1, and rank 2 never ran, so each of the
    // three states holds one file.
    const EtatFichierLot etats[] = {EtatFichierLot::Converti, c.etat, EtatFichierLot::NonCommence};
    for (std::size_t rang = 0; rang < 3; ++rang) {
      EXPECT_EQ(bilan.Lignes()[rang].etat, etats[rang]) << rang;
      // The stopped file's log ends with the stop; the file not started has none.
      EXPECT_EQ(JournalOuvrable(etats[rang]), rang < 2) << rang;
    }
    EXPECT_EQ(bilan.Lignes()[0].statistiques[0], "5 ligne(s) lues");
    // The statistics array is there for a stopped file as well, with empty lines.
    EXPECT_EQ(bilan.Lignes()[1].statistiques[0], "");
    const auto comptes = bilan.Comptes();
    ASSERT_EQ(comptes.size(), 3u);
    EXPECT_EQ(comptes[0].etat, EtatFichierLot::Converti);
    EXPECT_EQ(comptes[1].etat, c.etat);
    EXPECT_EQ(comptes[2].etat, EtatFichierLot::NonCommence);
    for (const CompteBilanLot& compte : comptes) EXPECT_EQ(compte.nombre, 1);
  }
}

TEST(BilanLot, EachStateHasItsOwnWords) {
  const EtatFichierLot etats[] = {EtatFichierLot::Converti, EtatFichierLot::Annule,
                                  EtatFichierLot::Arrete, EtatFichierLot::NonCommence};
  std::vector<std::string_view> libelles;
  for (const EtatFichierLot etat : etats) libelles.push_back(LibelleEtat(etat));
  // The words are checked by position before the sort below loses the order of the states.
  EXPECT_EQ(libelles[0], "converti");
  EXPECT_EQ(libelles[3], "non commencé");
  // Sorting puts equal texts side by side, the only place where adjacent_find sees them; reaching
  // the end means that no two states share their words.
  std::sort(libelles.begin(), libelles.end());
  EXPECT_EQ(std::adjacent_find(libelles.begin(), libelles.end()), libelles.end());
}

}  // namespace
}  // namespace morvalis
