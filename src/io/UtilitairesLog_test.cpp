#include "io/UtilitairesLog.h"

#include <gtest/gtest.h>

#include "io/UtilitairesFichiers.h"
#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"
#include "testing/PossibilitesSysteme.h"

namespace morvalis {
namespace {

using test::EtatAvecLog;
using Lignes = std::vector<std::string>;

// The lines expected at positions 0 and 2 of the statistics when their counters were never
// touched.
constexpr TexteAnsi kBilanZero{
    "0 ligne(s) lues dans le fichier source\r\n"
    "0 erreur(s) constatée(s) lors de la lecture du fichier source\r\n"};

TEST(EcrireLog, FlagsChooseThePrefixTheLineNumberAndTheCounter) {
  EtatAvecLog t;
  t.etat.LigneEnCours = 2;

  EcrireLog(t.etat, true, false, false, false, "ligne seule");
  SignalerErreurLecture(t.etat, "champ lu");
  SignalerErreurEcriture(t.etat, "champ écrit");
  SignalerRemarqueEcriture(t.etat, "remarque");
  EcrireLog(t.etat, false, false, true, false, "préfixe seul");
  EcrireLog(t.etat, true, true, false, true, "numéro seul");
  // One from SignalerErreurLecture and one from the "numéro seul" line, which counts without
  // showing a prefix. The remark adds nothing to the write errors.
  EXPECT_EQ(t.etat.NbErreursLecture, 2);
  EXPECT_EQ(t.etat.NbErreursEcriture, 1);
  EXPECT_EQ(t.LignesLog(), (Lignes{"ligne seule", "LECTURE: ligne 2: champ lu",
                                   "ECRITURE: ligne 2: champ écrit", "ECRITURE: ligne 2: remarque",
                                   "ECRITURE: préfixe seul", "ligne 2: numéro seul"}));
}

TEST(EcrireLog, TheFirstLineCreatesTheLogReplacingAnOldOne) {
  EtatAvecLog t;
  test::EcrireFichier(t.etat.NomFichierLog, "ancien journal\r\n");
  InitialiserLog(t.etat);
  EXPECT_FALSE(t.etat.FichierLogOuvert);
  EcrireLigneLog(t.etat, "nouveau");
  EXPECT_TRUE(t.etat.FichierLogOuvert);
  EXPECT_EQ(t.LignesLog(), Lignes{"nouveau"});
}

TEST(EcrireLog, ALogThatCannotBeCreatedStopsTheRunAndNothingMoreIsTried) {
  EtatAvecLog t;
  // The folder "absent" is never made, so the creation has to fail.
  t.etat.NomFichierLog = t.dossier.Chemin("absent/essai.ptp.log");
  EcrireLigneLog(t.etat, "perdu");
  ASSERT_TRUE(t.etat.Arret);
  EXPECT_TRUE(t.etat.Arret->EstFatal());
  constexpr TexteAnsi kFin{" ne peut pas être créé, l'application va s'arrêter"};
  EXPECT_EQ(t.etat.Arret->message, "Le fichier " + t.etat.NomFichierLog + kFin.Texte());
  // Taken after the failed creation: an unchanged count shows that the next message did not even
  // look the name up.
  const int resolutions = t.fichiers.Appels(SystemeFichiers::Operation::Resoudre);
  SignalerErreurLecture(t.etat, "encore");
  EXPECT_EQ(t.fichiers.Appels(SystemeFichiers::Operation::Resoudre), resolutions);
  EXPECT_FALSE(t.etat.FichierLogOuvert);
}

TEST(EcrireLog, AFailedWriteStopsTheRunWithTheLogsName) {
  EtatAvecLog t;
  t.fichiers.FaireEchouer(SystemeFichiers::Operation::Ecrire, 1);
  EcrireLigneLog(t.etat, "x");
  // Emptying the buffer meets the prepared failure, but calling the stream directly does not touch
  // the state. FermerLog is what turns the stream's failure into a stop.
  ASSERT_TRUE(t.etat.FichierLog.Vider() == false);
  EXPECT_FALSE(t.etat.Arret);  // the line still sat in the buffer
  FermerLog(t.etat);
  ASSERT_TRUE(t.etat.Arret);
  // The literal is cut after \xE9 because "c" is a hexadecimal digit and would otherwise be read
  // as part of the escape.
  EXPECT_NE(t.etat.Arret->message.find("essai.ptp.log ne peut pas \xEAtre \xE9"
                                       "crit"),
            std::string::npos);
}

TEST(EcrireLog, NeverEmptiesTheSourceOrTheTargetUnderTheLogName) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  for (const bool commeSource : {true, false}) {
    EtatAvecLog t;
    const auto nom = t.dossier.Chemin("precieux.ptp");
    test::EcrireFichier(nom, "donnees\r\n");
    // The log's name differs from the precious file's and reaches it through the link, so
    // comparing names would not catch it.
    std::filesystem::create_symlink(nom, t.dossier.Chemin("lien.log"));
    if (commeSource) {
      ASSERT_TRUE(t.etat.FichierSource.OpenTextFile(t.fichiers, nom));
    } else {
      ASSERT_TRUE(CreerFichierTexteParRemplacement(t.fichiers, t.etat.FichierCible, nom, {}));
    }
    t.etat.NomFichierLog = t.dossier.Chemin("lien.log");
    EcrireLigneLog(t.etat, "x");
    EXPECT_TRUE(t.etat.Arret);
    // The target is given up, not closed, since a close would put its empty replacement in place
    // of the data. In the first pass there is no target stream to drop.
    t.etat.FichierCible.Abandonner();
    EXPECT_EQ(test::LireFichier(nom), "donnees\r\n");
  }
}

TEST(EcrireBilanLog, WritesTheFourStatisticsToTheLogAndHandsThemBack) {
  EtatAvecLog t;
  t.etat.NbErreursEcriture = 40000;  // beyond 16 bits: counted exactly
  t.etat.NbLignesIgnorees = 3;
  const BilanConversion bilan = EcrireBilanLog(t.etat);
  // The function must show nothing itself; the lines go to the log and back to the caller.
  EXPECT_EQ(t.console.sortie, "");
  EXPECT_TRUE(t.boites.boites.empty());
  EXPECT_EQ(bilan[1].substr(0, 2), "3 ");
  EXPECT_EQ(bilan[3].substr(0, 6), "40000 ");
  EXPECT_EQ(test::TexteCrLf({bilan[0], bilan[2]}), kBilanZero.Texte());
  EXPECT_EQ(t.LignesLog(), (std::vector<std::string>{bilan.begin(), bilan.end()}));
}

TEST(TerminerLogArrete, EndsTheLogWithTheReasonOrLeavesAFailedLogAlone) {
  EtatAvecLog t;
  EcrireLigneLog(t.etat, "en-t\xEAte");
  TerminerLogArrete(t.etat, ArretSurSignal(2));
  // A stop by signal is marked as fatal in the log, while the user's own stop, checked below,
  // carries no such prefix.
  EXPECT_EQ(test::LignesDuFichier(t.etat.NomFichierLog),
            (std::vector<std::string>{"en-t\xEAte",
                                      "ERREUR FATALE: La conversion a \xE9t\xE9 interrompue"}));
  EXPECT_FALSE(t.etat.FichierLogOuvert);

  EtatAvecLog utilisateur;
  EcrireLigneLog(utilisateur.etat, "x");
  TerminerLogArrete(utilisateur.etat, ArretParUtilisateur());
  EXPECT_EQ(test::LignesDuFichier(utilisateur.etat.NomFichierLog).back(),
            "La conversion a \xE9t\xE9 interrompue par l'utilisateur");
}

}  // namespace
}  // namespace morvalis
