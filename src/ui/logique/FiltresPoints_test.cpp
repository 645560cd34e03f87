/*
 * Checks the filter functions as plain transformations of text and values, with no dialog and no
 * file. The lists come from the real format table, so a changed label, extension or target order
 * shows up here. Single pairs are picked by 1-based index from the targets of a .ptp source, where
 * 1 is .ptv and 2 is .ptm.
 */
#include "ui/logique/FiltresPoints.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(FiltresPoints, OpenOffersTheThreeSourcesPtvFirst) {
  EXPECT_EQ(TexteFiltre(FiltresOuverture()),
            "Points avec valeur (*.ptv)|*.ptv|Points avec précisions (*.ptp)|*.ptp|"
            "Points au format DC (*.pts)|*.pts");
}

TEST(FiltresPoints, SaveOffersTheTargetsOfTheSourceKind) {
  struct Cas {
    GenreFormat source;
    const char* filtre;
  };
  // The .ptp source is the only one here with two targets, so its row also fixes their order and
  // the bar between pairs.
  const Cas cas[] = {
      {GenreFormat::Ptv, "Points avec précision (*.ptp)|*.ptp"},
      {GenreFormat::Ptp, "Points avec valeur (*.ptv)|*.ptv|Points au format TQ27 (*.ptm)|*.ptm"},
      {GenreFormat::Pts, "Points avec valeur (*.ptv)|*.ptv"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteFiltre(FiltresEnregistrement(c.source)), c.filtre) << int(c.source);
}

TEST(FiltresPoints, AFilterIndexOutsideTheListGivesNoPair) {
  const auto paires = FiltresEnregistrement(GenreFormat::Ptp);
  // Two targets make 1 and 2 the only valid indexes, so 0 and 3 test both edges.
  EXPECT_FALSE(PaireDIndex(paires, 0));
  EXPECT_EQ(PaireDIndex(paires, 1)->genre, GenreFormat::Ptv);
  EXPECT_EQ(PaireDIndex(paires, 2)->genre, GenreFormat::Ptm);
  EXPECT_FALSE(PaireDIndex(paires, 3));
}

TEST(FiltresPoints, TheExtensionAFilterWrites) {
  struct Cas {
    std::vector<PaireFiltre> paires;
    std::vector<std::string_view> extensions;
  };
  const Cas cas[] = {{FiltresOuverture(), {".ptv", ".ptp", ".pts"}},
                     {FiltresEnregistrement(GenreFormat::Ptp), {".ptv", ".ptm"}},
                     {FiltresEnregistrement(GenreFormat::Ptv), {".ptp"}}};
  for (const Cas& c : cas) {
    std::vector<std::string_view> extensions;
    for (const PaireFiltre& paire : c.paires) extensions.push_back(ExtensionDuFiltre(paire));
    EXPECT_EQ(extensions, c.extensions) << TexteFiltre(c.paires);
  }
}

TEST(FiltresPoints, ExtensionOfTheLastComponentOnly) {
  struct Cas {
    const char* nom;
    const char* extension;
  };
  // The separators of both systems end a folder name, so the dot of d.ptv is not taken for one of
  // lot. A leading dot starts a name and gives nothing, but a final dot is returned as it is.
  const Cas cas[] = {{"lot.ptv", ".ptv"},        {"/d/lot.b.PTP", ".PTP"}, {"lot", ""},
                     {"/d.ptv/lot", ""},         {"C:\\d.ptv\\lot", ""},  {".ptv", ""},
                     {"/d/lot.", "."}};
  for (const Cas& c : cas) EXPECT_EQ(ExtensionDuNom(c.nom), c.extension) << c.nom;
}

TEST(FiltresPoints, OnlySourceExtensionsTellAKind) {
  EXPECT_EQ(GenreSourceDeLExtension(".PtV"), GenreFormat::Ptv);
  EXPECT_EQ(GenreSourceDeLExtension(".ptp"), GenreFormat::Ptp);
  EXPECT_EQ(GenreSourceDeLExtension(".pts"), GenreFormat::Pts);
  EXPECT_FALSE(GenreSourceDeLExtension(".ptm"));
  // The dot is part of what is compared, so ptv without it tells no kind.
  EXPECT_FALSE(GenreSourceDeLExtension("ptv"));
  EXPECT_FALSE(GenreSourceDeLExtension(".txt"));
  EXPECT_TRUE(EstExtensionDePoints(".PTM"));
}

TEST(FiltresPoints, TheShownNameFollowsTheFilter) {
  // PaireDIndex returns a copy, so the pair outlives the temporary list it came from.
  const PaireFiltre ptm = *PaireDIndex(FiltresEnregistrement(GenreFormat::Ptp), 2);
  struct Cas {
    const char* nom;
    const char* montre;
  };
  // A difference of case does not stop the replacement: lot.PTP gives lot.ptm, not lot.PTP.ptm.
  const Cas cas[] = {{"lot.ptv", "lot.ptm"},
                     {"lot.PTP", "lot.ptm"},
                     {"lot", "lot.ptm"},
                     {"lot.txt", "lot.txt.ptm"},
                     {"lot.ptm", "lot.ptm"}};
  for (const Cas& c : cas) EXPECT_EQ(NomSelonFiltre(c.nom, ptm), c.montre) << c.nom;
}

TEST(FiltresPoints, AskedOnlyWhenAPointExtensionDiffersFromTheFilters) {
  const PaireFiltre ptv = *PaireDIndex(FiltresEnregistrement(GenreFormat::Ptp), 1);
  EXPECT_EQ(QuestionExtension(".ptm", ptv),
            "Le nom se termine par .ptm mais le filtre choisi écrit des points avec valeur "
            "(.ptv). Continuer ?");
  EXPECT_FALSE(QuestionExtension(".ptv", ptv));
  EXPECT_FALSE(QuestionExtension(".PTV", ptv));
  EXPECT_FALSE(QuestionExtension(".txt", ptv));
  EXPECT_FALSE(QuestionExtension("", ptv));
}

}  // namespace
}  // namespace morvalis
