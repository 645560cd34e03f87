// Same-file tests with the rules of Windows file names.
#include "io/UtilitairesFichiers.h"

#include <gtest/gtest.h>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

TEST(MemeFichier, WindowsNamesIgnoreCase) {
  test::DossierTemporaire dossier;
  test::EcrireFichier(dossier.Chemin("lot.ptp"), "x");
  const struct {
    const char* a;
    const char* b;
    bool meme;
  } cas[] = {
      {"lot.ptp", "LOT.PTP", true},            // an existing file
      {"neuf.ptv", "NEUF.PTV", true},          // names of files to come
      {"\xC3\xA9t\xC3\xA9.ptv", "\xC3\x89T\xC3\x89.PTV", true},
      {"lot.ptp", "lot.ptp.log", false},
      {"neuf.ptv", "neuf.ptp", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(MemeFichier(dossier.Chemin(c.a), dossier.Chemin(c.b)), c.meme) << c.a << " " << c.b;
  }
}

}  // namespace
}  // namespace morvalis
