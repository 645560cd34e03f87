#include "ui/logique/SourcesDuLot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EcrireFichier;

TEST(SourcesDuLot, AFolderStandsForItsPointFilesByNameAndNothingElse) {
  test::DossierTemporaire dossier;
  // In the system's own form, its separators included, as a listing gives names.
  const auto chemin = [&](const std::string& nom) {
    return NomSysteme(CheminSysteme(dossier.Chemin(nom)).make_preferred());
  };
  for (const char* nom : {"b.ptp", "a.ptp", "C.PTS", "lot.ptv", "notes.txt", "lot.ptv.log",
                          "lot.ptm"})
    EcrireFichier(dossier.Chemin(nom), "");
  std::filesystem::create_directory(CheminSysteme(dossier.Chemin("dossier.ptp")));
  EcrireFichier(dossier.Chemin("dossier.ptp/d.ptp"), "");
  const auto sources = SourcesDuDossier(dossier.Chemin(""));
  ASSERT_TRUE(sources.has_value());
  EXPECT_EQ(*sources, (std::vector<std::string>{chemin("C.PTS"), chemin("a.ptp"), chemin("b.ptp"),
                                                chemin("lot.ptv")}));
  EXPECT_EQ(SourcesDuDossier(dossier.Chemin("absent")), std::nullopt);

  // Files as they come, folders unfolded in place, a folder that cannot be listed kept.
  const std::vector<std::string> deposes = {chemin("lot.ptm"), chemin("dossier.ptp"),
                                            chemin("absent")};
  EXPECT_EQ(DeplierSources(deposes),
            (std::vector<std::string>{chemin("lot.ptm"), chemin("dossier.ptp/d.ptp"),
                                      chemin("absent")}));
}

}  // namespace
}  // namespace morvalis
