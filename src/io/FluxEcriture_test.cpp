/*
 * Checks the lines built in the writer's buffer beside those handed over whole, first by the bytes
 * of the closed file, then by what the stream refuses after a failed write.
 */
#include "io/FluxEcriture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "io/UtilitairesFichiers.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

TEST(FluxEcriture, LinesBuiltInPlaceAndWrittenWholeKeepTheirOrder) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  const auto nom = dossier.Chemin("cible.ptv");
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(systeme, flux, nom, {}));
  char* place = flux.ReserverLigne(5);
  ASSERT_NE(place, nullptr);
  std::memcpy(place, "abc", 3);
  // Three of the five reserved bytes are kept; CR LF follows them, so the next line starts at
  // offset 5.
  EXPECT_TRUE(flux.ValiderLigne(3));
  // A reservation left uncommitted is dropped by what comes next.
  std::memcpy(flux.ReserverLigne(4), "perdu", 4);
  // A line longer than the buffer goes through as it is, after what the buffer holds.
  const std::string longue(3 << 20, 'x');
  // Too long to reserve, the line goes piece by piece: "d" overwrites the dropped bytes, then is
  // flushed before the long piece is written directly.
  EXPECT_TRUE(flux.WriteLine({"d", longue}));
  std::memcpy(flux.ReserverLigne(FluxEcriture::kLigneReservable), "e", 1);
  EXPECT_TRUE(flux.ValiderLigne(1));
  EXPECT_EQ(flux.ReserverLigne(FluxEcriture::kLigneReservable + 1), nullptr);
  EXPECT_TRUE(FermerFichierTexte(flux));
  EXPECT_EQ(test::LireFichier(nom), "abc\r\nd" + longue + "\r\ne\r\n");
}

TEST(FluxEcriture, NoRoomIsGivenOnceAWriteHasFailed) {
  test::DossierTemporaire dossier;
  test::SystemeFichiersDefaillant systeme;
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(systeme, flux, dossier.Chemin("cible.ptv"), {}));
  systeme.FaireEchouer(SystemeFichiers::Operation::Ecrire, 1);
  // This only fills the buffer, so it succeeds; the failure comes with Vider's write.
  EXPECT_TRUE(flux.WriteLine("a"));
  EXPECT_FALSE(flux.Vider());
  EXPECT_EQ(flux.ReserverLigne(10), nullptr);
  EXPECT_FALSE(flux.ValiderLigne(0));
  EXPECT_FALSE(flux.WriteLine("b"));
}

}  // namespace
}  // namespace morvalis
