// Names and the log's lock with the rules of Windows.
#include "io/UtilitairesFichiers.h"

#include <gtest/gtest.h>

#include "io/SystemeFichiersSysteme.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;

// Each row gives two names and whether they must share an identity; the accented pair shows that
// the case rule reaches beyond ASCII.
TEST(IdentiteDuNomWindows, NamesAreOneWhateverTheirCase) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  test::EcrireFichier(dossier.Chemin("lot.ptp"), "x");
  const struct {
    const char* a;
    const char* b;
    bool meme;
  } cas[] = {
      {"lot.ptp", "LOT.PTP", true},    // an existing file
      {"neuf.ptv", "NEUF.PTV", true},  // names of files to come
      {"\xC3\xA9t\xC3\xA9.ptv", "\xC3\x89T\xC3\x89.PTV", true},
      {"neuf.ptv", "sous/../NEUF.ptv", true},
      {"lot.ptp", "lot.ptp.log", false},
      {"neuf.ptv", "neuf.ptp", false},
  };
  for (const auto& c : cas) {
    const auto a = IdentiteDuNom(systeme, dossier.Chemin(c.a));
    // The first name must resolve before the comparison, since two empty optionals are equal and
    // would pass for the same file.
    ASSERT_TRUE(a.has_value()) << c.a;
    EXPECT_EQ(a == IdentiteDuNom(systeme, dossier.Chemin(c.b)), c.meme) << c.a << " " << c.b;
  }
}

TEST(IdentiteDuNomWindows, ADeviceIsWrittenAsItIsNamed) {
  SystemeFichiersSysteme systeme;
  Emplacement emplacement;
  ASSERT_TRUE(systeme.Resoudre("NUL", emplacement));
  EXPECT_EQ(emplacement.genre, GenreFichier::Autre);
  // A device has no containing folder to hold a new file beside it, so replacement, like in-place
  // creation, has to write to the device itself.
  EXPECT_EQ(emplacement.dossier, kSansPoignee);
  EXPECT_EQ(IdentiteDuNom(systeme, "nul"), emplacement.identite);
  for (const auto creer : {&CreerFichierTexte, &CreerFichierTexteParRemplacement}) {
    FluxEcriture flux;
    ASSERT_TRUE(creer(systeme, flux, "NUL", {}));
    EXPECT_TRUE(flux.WriteLine("rien"));
    EXPECT_TRUE(FermerFichierTexte(flux));
  }
}

TEST(JournalWindows, ALockedLogStaysReadableAndRefusesASecondStream) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptp.log");
  FluxEcriture premier;
  ASSERT_TRUE(CreerFichierTexte(systeme, premier, nom, {}));
  EXPECT_TRUE(premier.WriteLine("en cours"));
  // Without this the line could still sit in the buffer, and reading the file would say nothing
  // about the lock.
  EXPECT_TRUE(premier.Vider());
  // The lock covers no byte of the text: another program reads the log while the run writes it.
  EXPECT_EQ(test::LireFichier(nom), "en cours\r\n");
  FluxEcriture second;
  EXPECT_FALSE(CreerFichierTexte(systeme, second, nom, {}));
  EXPECT_TRUE(FermerFichierTexte(premier));
  // Read again after the refusal and the close: the second stream must not have emptied the log on
  // its way to being refused.
  EXPECT_EQ(test::LireFichier(nom), "en cours\r\n");
}

}  // namespace
}  // namespace morvalis
