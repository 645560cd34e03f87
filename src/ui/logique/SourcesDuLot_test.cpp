#include "ui/logique/SourcesDuLot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EcrireFichier;

TEST(SourcesDuLot, AFolderStandsForItsPointFilesByNameAndNothingElse) {
  test::DossierTemporaire dossier;
  for (const char* nom : {"b.ptp", "a.ptp", "C.PTS", "lot.ptv", "notes.txt", "lot.ptv.log",
                          "lot.ptm"})
    EcrireFichier(dossier.Chemin(nom), "");
  std::filesystem::create_directory(CheminSysteme(dossier.Chemin("dossier.ptp")));
  EcrireFichier(dossier.Chemin("dossier.ptp/d.ptp"), "");
  const auto sources = SourcesDuDossier(dossier.Chemin(""));
  ASSERT_TRUE(sources.has_value());
  EXPECT_EQ(*sources, (std::vector<std::string>{dossier.Chemin("C.PTS"), dossier.Chemin("a.ptp"),
                                                dossier.Chemin("b.ptp"),
                                                dossier.Chemin("lot.ptv")}));
  EXPECT_EQ(SourcesDuDossier(dossier.Chemin("absent")), std::nullopt);

  // Files as they come, folders unfolded in place, a folder that cannot be listed kept.
  const std::vector<std::string> deposes = {dossier.Chemin("lot.ptm"),
                                            dossier.Chemin("dossier.ptp"),
                                            dossier.Chemin("absent")};
  EXPECT_EQ(DeplierSources(deposes),
            (std::vector<std::string>{dossier.Chemin("lot.ptm"), dossier.Chemin("dossier.ptp/d.ptp"),
                                      dossier.Chemin("absent")}));
}

}  // namespace
}  // namespace morvalis
