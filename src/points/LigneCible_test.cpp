#include "points/LigneCible.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "io/UtilitairesFichiers.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

TEST(LigneCible, OnlyValidatedLinesReachTheStreamAtTheirFinalLength) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  const auto nom = dossier.Chemin("cible.ptm");
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(systeme, flux, nom, {}));
  LigneCible cible(flux);
  std::memcpy(cible.Reserver(6), "longue", 6);
  cible.Raccourcir(4);
  EXPECT_TRUE(cible.Valider());
  // A line its writer refused is never validated: the next one takes its room.
  std::memcpy(cible.Reserver(7), "refusee", 7);
  std::memcpy(cible.Reserver(5), "prise", 5);
  EXPECT_TRUE(cible.Valider());
  EXPECT_TRUE(FermerFichierTexte(flux));
  EXPECT_EQ(test::LireFichier(nom), "long\r\nprise\r\n");
}

// The writer still gets room, so that it logs what it finds; the run then learns the failure.
TEST(LigneCible, AStreamThatCannotTakeTheLineStillLetsItBeBuilt) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(systeme, flux, dossier.Chemin("cible.ptv"), {}));
  systeme.FaireEchouer(SystemeFichiers::Operation::Ecrire, 1);
  EXPECT_TRUE(flux.WriteLine("a"));
  EXPECT_FALSE(flux.Vider());
  LigneCible cible(flux);
  char* place = cible.Reserver(LigneCible::kLongueurMaximale);
  ASSERT_NE(place, nullptr);
  std::memset(place, 'x', LigneCible::kLongueurMaximale);
  EXPECT_FALSE(cible.Valider());
}

TEST(LigneCible, ATextHoldsTheLineAtItsFinalLength) {
  std::string texte = "avant, plus long";
  LigneCible cible(texte);
  std::memcpy(cible.Reserver(6), "longue", 6);
  EXPECT_EQ(texte, "longue");
  cible.Raccourcir(4);
  EXPECT_EQ(texte, "long");
  EXPECT_TRUE(cible.Valider());
}

}  // namespace
}  // namespace morvalis
