#include "io/UtilitairesLog.h"

#include <gtest/gtest.h>

#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"
#include "testing/PossibilitesSysteme.h"

namespace morvalis {
namespace {

using test::EtatAvecLog;
using test::FinDemandee;
using Lignes = std::vector<std::string>;

constexpr TexteAnsi kBilanZero{
    "0 ligne(s) lues dans le fichier source\r\n"
    "0 ligne(s) ignorée(s) lors de la conversion\r\n"
    "0 erreur(s) constatée(s) lors de la lecture du fichier source\r\n"
    "0 erreur(s) constatée(s) lors de l'écriture dans le fichier cible\r\n"};

TEST(EcrireLog, FlagsChooseThePrefixTheLineNumberAndTheCounter) {
  EtatAvecLog t;
  const auto source = t.dossier.Chemin("essai.ptp");
  test::EcrireFichier(source, "1\r\n2\r\n3\r\n");
  ASSERT_TRUE(t.etat.FichierSource.OpenTextFile(source));
  t.etat.FichierSource.ReadLine();
  t.etat.FichierSource.ReadLine();

  EcrireLog(t.etat, true, false, false, false, "ligne seule");
  SignalerErreurLecture(t.etat, "champ lu");
  SignalerErreurEcriture(t.etat, "champ écrit");
  SignalerRemarqueEcriture(t.etat, "remarque");
  EcrireLog(t.etat, false, false, true, false, "préfixe seul");
  EcrireLog(t.etat, true, true, false, true, "numéro seul");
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

TEST(EcrireLog, ALogThatCannotBeCreatedIsAFatalStop) {
  EtatAvecLog t;
  t.etat.NomFichierLog = t.dossier.Chemin("absent/essai.ptp.log");
  try {
    EcrireLigneLog(t.etat, "perdu");
    FAIL() << "no fatal stop";
  } catch (const FinDemandee& fin) {
    EXPECT_EQ(fin.statut, 1);
  }
  constexpr TexteAnsi kFin{" ne peut pas être créé, l'application va s'arrêter\r\n"};
  EXPECT_EQ(t.console.sortie, "ERREUR FATALE: Le fichier " + t.etat.NomFichierLog + kFin.Texte());
}

TEST(EcrireLog, NeverEmptiesTheSourceOrTheTargetUnderTheLogName) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  for (const bool commeSource : {true, false}) {
    EtatAvecLog t;
    const auto nom = t.dossier.Chemin("precieux.ptp");
    test::EcrireFichier(nom, "donnees\r\n");
    std::filesystem::create_symlink(nom, t.dossier.Chemin("lien.log"));
    (commeSource ? t.etat.NomFichierSource : t.etat.NomFichierCible) = nom;
    t.etat.NomFichierLog = t.dossier.Chemin("lien.log");
    EXPECT_THROW(EcrireLigneLog(t.etat, "x"), FinDemandee);
    EXPECT_EQ(test::LireFichier(nom), "donnees\r\n");
  }
}

TEST(EcrireBilanLog, GoesToTheConsoleInBatchModeAndToABoxInWindowMode) {
  EtatAvecLog lot;
  EcrireBilanLog(lot.etat);
  EXPECT_EQ(lot.console.sortie, kBilanZero.Texte());
  EXPECT_TRUE(lot.boites.boites.empty());
  EXPECT_EQ(lot.LignesLog(), test::Lignes(kBilanZero.Texte()));

  EtatAvecLog fenetre;
  fenetre.etat.ModeInteractif = true;
  fenetre.etat.NbErreursEcriture = 40000;  // beyond 16 bits: counted exactly
  fenetre.etat.NbLignesIgnorees = 3;
  EcrireBilanLog(fenetre.etat);
  EXPECT_EQ(fenetre.console.sortie, "");
  ASSERT_EQ(fenetre.boites.boites.size(), 1u);
  const auto& boite = fenetre.boites.boites[0];
  EXPECT_EQ(boite.titre, "Morvalis");
  EXPECT_FALSE(boite.iconeCritique);
  const auto lignes = test::Lignes(boite.texte);
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(boite.texte.substr(boite.texte.size() - 2), "le");  // no line end after the fourth
  EXPECT_EQ(lignes[1].substr(0, 2), "3 ");
  EXPECT_EQ(lignes[3].substr(0, 6), "40000 ");
}

}  // namespace
}  // namespace morvalis
