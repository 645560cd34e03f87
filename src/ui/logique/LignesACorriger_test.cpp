/*
 * Tests saving a log's refused source lines to a file of their own, to be corrected and converted
 * again. The first cases share a fixture that writes a small source in a temporary folder and can
 * make a file operation fail; they check the outcome, then the bytes on disk or that no target
 * appeared. One test takes its lines from a real conversion's log as the viewer filters it, and
 * the last ones cover the proposed name, the save dialog and the messages.
 */
#include "ui/logique/LignesACorriger.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::EcrireFichier;
using test::LireFichier;
using Issue = ResultatLignesACorriger::Issue;

// A source with every kind of line end, a Windows-1252 byte and no line end at its close.
class LignesACorrigerTest : public ::testing::Test {
 protected:
  LignesACorrigerTest() { EcrireFichier(source_, kSource); }

  ResultatLignesACorriger Enregistrer(std::vector<LigneACorriger> lignes,
                                      const std::string& cible) {
    return EnregistrerLignesACorriger(systeme_, source_, journal_, cible, std::move(lignes));
  }

  // Five lines, counted from 1: a lone LF or a lone CR ends a line as CR LF does. The byte E9 here
  // is not valid UTF-8, so a copy that went through a text conversion would show.
  static constexpr const char* kSource = "un\r\ndeux\nTROIS\rquatre accentu\xE9\r\ncinq";
  // Stays first: the paths below are built from it, and members are initialised in the order of
  // their declaration.
  test::DossierTemporaire dossier_;
  std::string source_ = dossier_.Chemin("lot.ptp");
  // Only a path, like cible_: neither file exists until a test writes it.
  std::string journal_ = dossier_.Chemin("lot.ptp.log");
  std::string cible_ = dossier_.Chemin("lot-a-corriger.ptp");
  test::SystemeFichiersDefaillant systeme_;
};

TEST_F(LignesACorrigerTest, CopiesTheLinesAsTheyWereInTheSourcesOrderEndedByCrLf) {
  const auto resultat =
      Enregistrer({{4, "quatre accentu\xE9"}, {2, "deux"}, {5, std::nullopt}, {2, "deux"}}, cible_);
  EXPECT_EQ(resultat.issue, Issue::Ecrites);
  EXPECT_EQ(resultat.lignes, 3);
  EXPECT_EQ(LireFichier(cible_), "deux\r\nquatre accentu\xE9\r\ncinq\r\n");
  EXPECT_EQ(LireFichier(source_), kSource);
}

TEST_F(LignesACorrigerTest, ASourceThatChangedSinceItsConversionWritesNothing) {
  struct Cas {
    std::vector<LigneACorriger> lignes;
    std::int64_t ligne;
  };
  const Cas cas[] = {
      {{{1, "un"}, {3, "trois"}}, 3},  // another text
      {{{2, "deux"}, {9, std::nullopt}}, 9},  // gone: the source is shorter
  };
  for (const Cas& c : cas) {
    const auto resultat = Enregistrer(c.lignes, cible_);
    EXPECT_EQ(resultat.issue, Issue::SourceChangee);
    EXPECT_EQ(resultat.ligne, c.ligne);
    EXPECT_FALSE(std::filesystem::exists(CheminSysteme(cible_)));
  }
}

TEST_F(LignesACorrigerTest, RefusesWhatOpenAndSaveAsRefuse) {
  EXPECT_EQ(Enregistrer({}, cible_).issue, Issue::Aucune);
  const auto absente = EnregistrerLignesACorriger(systeme_, dossier_.Chemin("absent.ptp"),
                                                  journal_, cible_, {{1, std::nullopt}});
  EXPECT_EQ(absente.issue, Issue::SourceRefusee);
  EXPECT_EQ(absente.refusSource,
            (RefusSource{MotifRefusSource::Absent, dossier_.Chemin("absent.ptp")}));
  for (const auto operation :
       {SystemeFichiers::Operation::OuvrirLecture, SystemeFichiers::Operation::Lire}) {
    // A new file system for each operation, so that a failure planned in one pass cannot reach the
    // next.
    test::SystemeFichiersDefaillant systeme;
    systeme.FaireEchouer(operation, 1);
    const auto illisible =
        EnregistrerLignesACorriger(systeme, source_, journal_, cible_, {{1, std::nullopt}});
    EXPECT_EQ(illisible.refusSource, (RefusSource{MotifRefusSource::Illisible, source_}));
    EXPECT_FALSE(std::filesystem::exists(CheminSysteme(cible_)));
  }
  // The log was never created in this folder, so its refusal rests on the path and not on a file
  // being found there.
  for (const auto& [cible, motif] : {std::pair{source_, MotifRefusCible::EstLaSource},
                                     std::pair{journal_, MotifRefusCible::EstLeJournal}}) {
    const auto resultat = Enregistrer({{1, "un"}}, cible);
    EXPECT_EQ(resultat.issue, Issue::CibleRefusee);
    EXPECT_EQ(resultat.refusCible, (RefusCible{motif, cible}));
  }
  EXPECT_EQ(LireFichier(source_), kSource);
  EXPECT_FALSE(std::filesystem::exists(CheminSysteme(journal_)));
}

TEST_F(LignesACorrigerTest, AFailedWriteKeepsAnEarlierFileWhole) {
  EcrireFichier(cible_, "ancien\r\n");
  systeme_.FaireEchouer(SystemeFichiers::Operation::Ecrire, 1);
  EXPECT_EQ(Enregistrer({{1, "un"}}, cible_).issue, Issue::EcritureImpossible);
  // Shows that the planned failure did occur, so the earlier content below survived a real failed
  // write.
  EXPECT_TRUE(systeme_.AEchoue());
  EXPECT_EQ(LireFichier(cible_), "ancien\r\n");
}

// The rows a viewer shows of a real conversion's log give back the refused source lines.
TEST(LignesACorriger, TheRowsShownGiveBackTheRefusedLinesOfARun) {
  test::DossierTemporaire dossier;
  const std::string exemple = LireFichier(MORVALIS_EXAMPLES_DIR "/lot-12.ptp");
  std::vector<std::string> lignes = test::Lignes(exemple);
  ASSERT_GE(lignes.size(), 3u);
  std::string refusee = lignes[1];
  // Needs a dot in the example's second line: without one, find gives npos and replace throws
  // std::out_of_range.
  refusee.replace(refusee.find('.'), 1, "x");  // its first coordinate no longer reads
  lignes[1] = refusee;
  test::EtatDeTest run;
  run.etat.NomFichierSource = dossier.Chemin("lot.ptp");
  run.etat.NomFichierLog = dossier.Chemin("lot.ptp.log");
  run.etat.NomFichierCible = dossier.Chemin("lot.ptv");
  EcrireFichier(run.etat.NomFichierSource, test::TexteCrLf(lignes));
  ASSERT_FALSE(ConvertirPtPrecFiabEnPtVal(run.etat).arret);

  JournalConversion journal;
  ASSERT_TRUE(journal.Charger(run.services.fichiers, run.etat.NomFichierLog));
  ModeleVisionneuse modele;
  modele.Montrer(&journal);
  modele.Filtrer(true, false, {});
  const auto rangees = LignesDesRangees(modele);
  ASSERT_FALSE(rangees.empty());
  ASSERT_LT(rangees.size(), lignes.size());  // the filter left some lines out
  // Built from the rows' own numbers, which count from 1. The writer sorts the lines and drops
  // repeats, so the comparison at the end also needs the rows in source order without duplicates.
  std::string attendu;
  for (const LigneACorriger& rangee : rangees)
    attendu += lignes[static_cast<std::size_t>(rangee.numero - 1)] + "\r\n";
  // Without this, rows that missed the broken line would still agree with the text built from
  // them.
  EXPECT_NE(attendu.find(refusee + "\r\n"), std::string::npos);
  const std::string cible = NomProposeLignesACorriger(run.etat.NomFichierSource);
  const auto resultat = EnregistrerLignesACorriger(run.services.fichiers, run.etat.NomFichierSource,
                                                   run.etat.NomFichierLog, cible, rangees);
  ASSERT_EQ(resultat.issue, Issue::Ecrites);
  EXPECT_EQ(LireFichier(cible), attendu);
}

TEST(LignesACorriger, TheProposedNameIsBesideTheSourceAndOfItsKind) {
  // Only the last dot starts the extension, so the suffix goes after lot.2026.
  const std::string proposee = NomProposeLignesACorriger("releves/lot.2026.pts");
  EXPECT_EQ(CheminSysteme(proposee), CheminSysteme("releves/lot.2026-a-corriger.pts"));
}

TEST(LignesACorriger, TheSaveDialogOffersTheSourcesKindBesideIt) {
  const DemandeFichierPoints demande =
      DemandeLignesACorriger(NomSysteme(CheminSysteme("d") / "lot.ptv"), GenreFormat::Ptv);
  ASSERT_EQ(demande.filtres.size(), 1u);
  EXPECT_EQ(demande.filtres[0].genre, GenreFormat::Ptv);
  EXPECT_EQ(demande.dossier, "d");
  EXPECT_EQ(NomPropose(demande.nomPropose, demande.filtres[0]),
            NomSysteme(CheminSysteme("d") / "lot-a-corriger.ptv"));
}

TEST(LignesACorriger, EachOutcomeSaysWhatToDoNext) {
  const std::string source = "d/lot.ptp";
  const std::string cible = "d/lot-a-corriger.ptp";
  EXPECT_EQ(MessageLignesACorriger({.issue = Issue::Ecrites, .lignes = 2}, source, cible),
            "Les lignes refusées de lot.ptp sont enregistrées dans lot-a-corriger.ptp : "
            "corrigez-les, puis convertissez ce fichier à son tour.");
  EXPECT_EQ(MessageLignesACorriger({.issue = Issue::SourceChangee, .ligne = 12}, source, cible),
            "La ligne 12 de lot.ptp n'est plus celle que le journal a relevée : la source a "
            "changé depuis sa conversion. Convertissez-la à nouveau, puis enregistrez ses lignes "
            "refusées.");
  const RefusCible refus{MotifRefusCible::EstLaSource, source};
  EXPECT_EQ(MessageLignesACorriger({.issue = Issue::CibleRefusee, .refusCible = refus}, source,
                                   cible),
            MessageRefusCible(refus));
  // For these two outcomes the wording is left free; only an empty message would fail.
  for (const Issue issue : {Issue::Aucune, Issue::EcritureImpossible})
    EXPECT_FALSE(MessageLignesACorriger({.issue = issue}, source, cible).empty());
}

}  // namespace
}  // namespace morvalis
