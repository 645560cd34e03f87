#include "io/UtilitairesFichiers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

TEST(UtilitairesFichiers, CreatingEmptiesAnExistingFileAndEndsLinesWithCrLf) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("cible.ptv");
  EcrireFichier(nom, "ancien contenu");
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(flux, nom));
  EXPECT_TRUE(flux.WriteLine("a"));
  EXPECT_TRUE(flux.WriteLine({"b", "c"}));
  EXPECT_TRUE(FermerFichierTexte(flux));
  EXPECT_EQ(LireFichier(nom), "a\r\nbc\r\n");
}

TEST(UtilitairesFichiers, FailuresAreAnswersAndKeepTheStreamHeld) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("source.ptp");
  EcrireFichier(nom, "ligne\r\n");
  FluxLecture source;
  ASSERT_TRUE(OuvrirFichierTexte(source, nom));
  EXPECT_FALSE(OuvrirFichierTexte(source, dossier.Chemin("absent.ptp")));
  EXPECT_EQ(source.ReadLine(), "ligne");  // the first file is still the one held

  FluxEcriture cible;
  EXPECT_FALSE(CreerFichierTexte(cible, dossier.Chemin("absent/cible.ptv")));
  EXPECT_FALSE(CreerFichierTexte(cible, dossier.Chemin("")));  // the folder itself
  EXPECT_FALSE(FermerFichierTexte(cible));                    // never received a stream
}

TEST(UtilitairesFichiers, AFullDeviceFailsTheWriteOrTheClose) {
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(flux, "/dev/full"));
  const std::string ligne(1000, 'x');
  bool ecrit = true;
  for (int i = 0; i < 2000 && ecrit; ++i) ecrit = flux.WriteLine(ligne);
  EXPECT_FALSE(ecrit);
  EXPECT_FALSE(FermerFichierTexte(flux));

  FluxEcriture court;
  ASSERT_TRUE(CreerFichierTexte(court, "/dev/full"));
  EXPECT_TRUE(court.WriteLine("tenu dans le tampon"));
  EXPECT_FALSE(FermerFichierTexte(court));
}

TEST(MemeFichier, TellsTheSameFileUnderAnyName) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("lot.ptp");
  EcrireFichier(nom, "x");
  std::filesystem::create_symlink(nom, dossier.Chemin("lien.ptv"));
  std::filesystem::create_hard_link(nom, dossier.Chemin("dur.ptv"));
  EXPECT_TRUE(MemeFichier(nom, nom));
  EXPECT_TRUE(MemeFichier(nom, dossier.Chemin("lien.ptv")));
  EXPECT_TRUE(MemeFichier(nom, dossier.Chemin("dur.ptv")));
  EXPECT_TRUE(MemeFichier(nom, dossier.Chemin("./sous/../lot.ptp").c_str()));
  // Names of files that do not exist yet compare by their normalised absolute path.
  EXPECT_TRUE(MemeFichier(dossier.Chemin("neuf.ptv"), dossier.Chemin("./neuf.ptv")));
  // A link to a file that does not exist yet reaches that file.
  std::filesystem::create_symlink(dossier.Chemin("futur.log"), dossier.Chemin("vers-futur.ptv"));
  EXPECT_TRUE(MemeFichier(dossier.Chemin("vers-futur.ptv"), dossier.Chemin("futur.log")));
  EXPECT_FALSE(MemeFichier(nom, dossier.Chemin("autre.ptv")));
  EXPECT_FALSE(MemeFichier(nom, nom + ".log"));
}

}  // namespace
}  // namespace morvalis
