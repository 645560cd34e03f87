#include "io/UtilitairesFichiers.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"
#include "testing/PossibilitesSysteme.h"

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

TEST(UtilitairesFichiers, AnyNameIsOpenedCreatedAndReplacedUnderItsOwnName) {
  // Names outside the ANSI code page too: the program holds them in UTF-8 on Windows.
  const char* noms[] = {"lot.ptp", "relev\xC3\xA9.ptp", "\xCE\xA9-\xE4\xB8\xAD.ptv",
                        "\xF0\x9F\x93\x8D.ptv"};
  for (const char* nom : noms) {
    DossierTemporaire dossier;
    const auto chemin = dossier.Chemin(nom);
    FluxEcriture cible;
    ASSERT_TRUE(CreerFichierTexte(cible, chemin)) << nom;
    EXPECT_TRUE(cible.WriteLine("premier"));
    EXPECT_TRUE(FermerFichierTexte(cible));
    FluxEcriture remplacante;
    ASSERT_TRUE(CreerFichierTexteParRemplacement(remplacante, chemin)) << nom;
    EXPECT_TRUE(remplacante.WriteLine("second"));
    EXPECT_TRUE(FermerFichierTexte(remplacante));
    FluxLecture source;
    ASSERT_TRUE(OuvrirFichierTexte(source, chemin)) << nom;
    EXPECT_EQ(source.ReadLine(), "second") << nom;
    EXPECT_TRUE(source.AtEndOfStream());
    std::vector<std::string> fichiers;
    const auto dossierSysteme = CheminSysteme(dossier.Chemin(""));
    for (const auto& entree : std::filesystem::directory_iterator(dossierSysteme))
      fichiers.push_back(NomSysteme(entree.path().filename()));
    EXPECT_EQ(fichiers, std::vector<std::string>{nom});
  }
}

TEST(UtilitairesFichiers, AFullDeviceFailsTheWriteOrTheClose) {
  if (!test::PeripheriquePleinPresent()) GTEST_SKIP() << test::kSansPeripheriquePlein;
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(flux, test::kPeripheriquePlein));
  const std::string ligne(1000, 'x');
  bool ecrit = true;
  for (int i = 0; i < 2000 && ecrit; ++i) ecrit = flux.WriteLine(ligne);
  EXPECT_FALSE(ecrit);
  EXPECT_FALSE(FermerFichierTexte(flux));

  FluxEcriture court;
  ASSERT_TRUE(CreerFichierTexte(court, test::kPeripheriquePlein));
  EXPECT_TRUE(court.WriteLine("tenu dans le tampon"));
  EXPECT_FALSE(FermerFichierTexte(court));
}

TEST(MemeFichier, TellsTheSameFileUnderAnyName) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("lot.ptp");
  EcrireFichier(nom, "x");
  std::filesystem::create_hard_link(CheminSysteme(nom), CheminSysteme(dossier.Chemin("dur.ptv")));
  EXPECT_TRUE(MemeFichier(nom, nom));
  EXPECT_TRUE(MemeFichier(nom, dossier.Chemin("dur.ptv")));
  EXPECT_TRUE(MemeFichier(nom, dossier.Chemin("./sous/../lot.ptp").c_str()));
  // Names of files that do not exist yet compare by their normalised absolute path.
  EXPECT_TRUE(MemeFichier(dossier.Chemin("neuf.ptv"), dossier.Chemin("./neuf.ptv")));
  EXPECT_TRUE(MemeFichier(dossier.Chemin("\xC3\xA9t\xC3\xA9.ptv"),
                          dossier.Chemin("sous/../\xC3\xA9t\xC3\xA9.ptv")));
  EXPECT_FALSE(MemeFichier(nom, dossier.Chemin("autre.ptv")));
  EXPECT_FALSE(MemeFichier(nom, nom + ".log"));
  EXPECT_FALSE(MemeFichier(dossier.Chemin("\xC3\xA9t\xC3\xA9.ptv"), dossier.Chemin("ete.ptv")));
}

TEST(MemeFichier, FollowsSymbolicLinks) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("lot.ptp");
  EcrireFichier(nom, "x");
  std::filesystem::create_symlink(nom, dossier.Chemin("lien.ptv"));
  EXPECT_TRUE(MemeFichier(nom, dossier.Chemin("lien.ptv")));
  // A link to a file that does not exist yet reaches that file.
  std::filesystem::create_symlink(dossier.Chemin("futur.log"), dossier.Chemin("vers-futur.ptv"));
  EXPECT_TRUE(MemeFichier(dossier.Chemin("vers-futur.ptv"), dossier.Chemin("futur.log")));
}

}  // namespace
}  // namespace morvalis
