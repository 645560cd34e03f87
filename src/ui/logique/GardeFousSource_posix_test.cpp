#include <gtest/gtest.h>
#include <sys/stat.h>

#include "testing/EtatDeTest.h"
#include "ui/logique/GardeFousSource.h"

namespace morvalis {
namespace {

// Opening a pipe for reading would wait for a writer: it is refused by its kind, unopened.
TEST(GardeFousSource, APipeIsRefusedWithoutBeingOpened) {
  test::DossierTemporaire dossier;
  const std::string nom = dossier.Chemin("tube.ptp");
  ASSERT_EQ(mkfifo(nom.c_str(), 0600), 0);
  test::SystemeFichiersDefaillant systeme;
  EXPECT_EQ(VerifierSource(systeme, nom), (RefusSource{MotifRefusSource::PasUnFichier, nom}));
  EXPECT_EQ(systeme.Appels(SystemeFichiers::Operation::OuvrirLecture), 0);
}

}  // namespace
}  // namespace morvalis
