/*
 * Checks how a batch of conversions is planned on real files in a temporary folder. Planning takes
 * the sources, a target folder and a target kind, and gives either a plan, with a target and a log
 * for each source, or a single refusal that holds a reason and the name at fault. The later tests
 * carry a plan through to converted files, ask for the batch's kind before a target folder is
 * known, and compare the refusal texts with those shown for one file.
 */
#include "ui/logique/PlanLot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EcrireFichier;
using test::LireFichier;

// Sources of each kind in one folder, a second folder with a source of the same name, and an
// empty folder for the targets.
class PlanLotTest : public ::testing::Test {
 protected:
  PlanLotTest() {
    // Empty files are enough wherever only names and presence count; the conversion test writes
    // its own content over two of them.
    for (const char* nom : {"sources/a.ptp", "sources/b.ptp", "sources/c.ptv", "sources/notes.txt",
                            "autres/a.ptp"}) {
      std::filesystem::create_directories(CheminSysteme(Chemin(nom)).parent_path());
      EcrireFichier(Chemin(nom), "");
    }
    std::filesystem::create_directory(CheminSysteme(Chemin("cibles")));
  }
  // In the system's own form, its separators included, as the plan gives names.
  std::string Chemin(const std::string& nom) const {
    // The plan's names are compared as plain strings, so a "/" left in a name on Windows would
    // fail a test though the path is right. On POSIX systems make_preferred changes nothing.
    return NomSysteme(CheminSysteme(dossier_.Chemin(nom)).make_preferred());
  }
  std::variant<PlanLot, RefusLot> Planifier(const std::vector<std::string>& noms,
                                            GenreFormat genreCible,
                                            const std::string& dossierCible = "cibles") {
    std::vector<std::string> sources;
    for (const std::string& nom : noms) sources.push_back(Chemin(nom));
    return PlanifierLot(systeme_, sources, Chemin(dossierCible), genreCible);
  }

  test::DossierTemporaire dossier_;
  test::SystemeFichiersDefaillant systeme_;
};

TEST_F(PlanLotTest, EachTargetIsNamedAfterItsSourceInTheTargetFolder) {
  // The sources are given as b then a, so a plan that sorted them would fail here.
  const auto resultat = Planifier({"sources/b.ptp", "sources/a.ptp"}, GenreFormat::Ptm);
  ASSERT_TRUE(std::holds_alternative<PlanLot>(resultat));
  const PlanLot& plan = std::get<PlanLot>(resultat);
  EXPECT_EQ(plan.genreSource, GenreFormat::Ptp);
  EXPECT_EQ(plan.genreCible, GenreFormat::Ptm);
  ASSERT_EQ(plan.fichiers.size(), 2u);
  // The target swaps the extension, while the log keeps it and adds its own beside the source:
  // sources/b.ptp gives cibles/b.ptm and sources/b.ptp.log.
  const char* attendus[][3] = {
      {"sources/b.ptp", "cibles/b.ptm", "sources/b.ptp.log"},
      {"sources/a.ptp", "cibles/a.ptm", "sources/a.ptp.log"},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(plan.fichiers[i].source, Chemin(attendus[i][0]));
    EXPECT_EQ(plan.fichiers[i].cible, Chemin(attendus[i][1]));
    EXPECT_EQ(plan.fichiers[i].journal, Chemin(attendus[i][2]));
  }
}

TEST_F(PlanLotTest, RefusesWhatOneSetOfOptionsAndOneFolderCannotServe) {
  struct Cas {
    std::vector<std::string> sources;
    GenreFormat cible;
    std::string dossierCible;
    RefusLot refus;
  };
  // A refusal names the file the user has to look at: the first source that disagrees with those
  // before it, or the target when the folder is at fault. In the last row both sources would
  // become cibles/a.ptv, and it is that shared target which is named. An empty batch has no name
  // to give.
  const Cas cas[] = {
      {{}, GenreFormat::Ptv, "cibles", {MotifRefusLot::AucuneSource, ""}},
      {{"sources/a.ptp", "sources/notes.txt"}, GenreFormat::Ptv, "cibles",
       {MotifRefusLot::SansGenre, Chemin("sources/notes.txt")}},
      {{"sources/a.ptp", "sources/c.ptv"}, GenreFormat::Ptv, "cibles",
       {MotifRefusLot::GenresMelanges, Chemin("sources/c.ptv")}},
      {{"sources/c.ptv"}, GenreFormat::Ptm, "cibles",
       {MotifRefusLot::ConversionInconnue, Chemin("sources/c.ptv")}},
      {{"sources/a.ptp", "sources/absent.ptp"}, GenreFormat::Ptv, "cibles",
       {MotifRefusSource::Absent, Chemin("sources/absent.ptp")}},
      {{"sources/a.ptp"}, GenreFormat::Ptv, "absent",
       {MotifRefusCible::DossierInaccessible, Chemin("absent/a.ptv")}},
      {{"sources/a.ptp", "autres/a.ptp"}, GenreFormat::Ptv, "cibles",
       {MotifRefusLot::CibleEnDouble, Chemin("cibles/a.ptv")}},
  };
  for (const Cas& c : cas) {
    const auto resultat = Planifier(c.sources, c.cible, c.dossierCible);
    ASSERT_TRUE(std::holds_alternative<RefusLot>(resultat)) << c.refus.nom;
    EXPECT_EQ(std::get<RefusLot>(resultat), c.refus) << c.refus.nom;
    EXPECT_FALSE(MessageRefusLot(std::get<RefusLot>(resultat)).empty());
  }
  // Nothing was written anywhere.
  EXPECT_TRUE(std::filesystem::is_empty(CheminSysteme(Chemin("cibles"))));
}

// A target name that already reaches another source of the batch, under a second name.
TEST_F(PlanLotTest, ATargetThatIsAnotherSourceIsRefused) {
  std::error_code erreur;
  // After this, cibles/a.ptv and sources/b.ptp are one file under two names. Comparing names
  // cannot tell, yet writing the target of a.ptp would destroy the content of b.ptp, a source
  // still to be converted.
  std::filesystem::create_hard_link(CheminSysteme(Chemin("sources/b.ptp")),
                                    CheminSysteme(Chemin("cibles/a.ptv")), erreur);
  if (erreur) GTEST_SKIP() << "no hard links here";
  EXPECT_EQ(std::get<RefusLot>(Planifier({"sources/a.ptp", "sources/b.ptp"}, GenreFormat::Ptv)),
            (RefusLot{MotifRefusLot::CibleEstUneSource, Chemin("cibles/a.ptv")}));
}

TEST_F(PlanLotTest, EachFileOfThePlanConvertsAsOneFileWould) {
  const std::string exemple = LireFichier(MORVALIS_EXAMPLES_DIR "/lot-12.ptp");
  EcrireFichier(Chemin("sources/a.ptp"), exemple);
  // Only the first line, its line end included, so that the two sources differ and a target
  // written from the wrong source would show.
  EcrireFichier(Chemin("sources/b.ptp"), exemple.substr(0, exemple.find('\n') + 1));
  // A refusal here would make std::get throw, which fails the test.
  const auto plan = std::get<PlanLot>(Planifier({"sources/a.ptp", "sources/b.ptp"},
                                                GenreFormat::Ptv));
  for (const FichierDuLot& fichier : plan.fichiers) {
    // A new state for each file, so that nothing left by one conversion can help or disturb the
    // next.
    test::EtatDeTest lot;
    PreparerFichierDuLot(lot.etat, fichier);
    ASSERT_FALSE(ConvertirPtPrecFiabEnPtVal(lot.etat).arret) << fichier.source;
    // The same source converted alone, under the names Open and Save as give.
    test::EtatDeTest seul;
    seul.etat.NomFichierSource = fichier.source;
    seul.etat.NomFichierLog = fichier.source + ".log";
    // The same name serves for each source in turn, so the comparison has to come before the next
    // pass overwrites it.
    seul.etat.NomFichierCible = Chemin("seul.ptv");
    ASSERT_FALSE(ConvertirPtPrecFiabEnPtVal(seul.etat).arret);
    EXPECT_EQ(LireFichier(fichier.cible), LireFichier(Chemin("seul.ptv"))) << fichier.source;
  }
}

TEST_F(PlanLotTest, TheSourcesKindGivesTheSaveDialogsFiltersBeforeAnyTargetIsChosen) {
  EXPECT_EQ(std::get<GenreFormat>(GenreDuLot({Chemin("sources/c.ptv")})), GenreFormat::Ptv);
  // Two sources of the same name are accepted here: they only collide once a target folder is
  // chosen.
  EXPECT_EQ(std::get<GenreFormat>(GenreDuLot({Chemin("sources/a.ptp"), Chemin("autres/a.ptp")})),
            GenreFormat::Ptp);
  EXPECT_EQ(std::get<RefusLot>(GenreDuLot({Chemin("sources/a.ptp"), Chemin("sources/c.ptv")})),
            (RefusLot{MotifRefusLot::GenresMelanges, Chemin("sources/c.ptv")}));
  EXPECT_EQ(std::get<RefusLot>(GenreDuLot({})), (RefusLot{MotifRefusLot::AucuneSource, ""}));
}

TEST(MessageRefusLot, SpeaksOfTheFileWithTheDialogsOwnWordsForOneFile) {
  EXPECT_EQ(MessageRefusLot({MotifRefusCible::EstLaSource, "d/a.ptp"}),
            MessageRefusCible({MotifRefusCible::EstLaSource, "d/a.ptp"}));
  EXPECT_EQ(MessageRefusLot({MotifRefusSource::Illisible, "d/a.ptp"}),
            MessageRefusSource({MotifRefusSource::Illisible, "d/a.ptp"}));
  // The text shows c.ptv without its folder.
  EXPECT_EQ(MessageRefusLot({MotifRefusLot::GenresMelanges, "d/c.ptv"}),
            "Le fichier c.ptv n'est pas du même format que les autres sources : convertissez "
            "ensemble des fichiers d'un seul format, chaque format à son tour.");
}

}  // namespace
}  // namespace morvalis
