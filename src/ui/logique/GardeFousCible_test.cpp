/*
 * Runs VerifierCible against real files in a temporary folder and compares the whole refusal,
 * reason and name together. The fixture lays out a source, its log and two folders anew for each
 * test, so a test may delete or replace the log freely. Where a real folder cannot easily provoke
 * a failure, a file system object told which call must fail stands in. The message test at the end
 * needs no files and looks only at the text.
 */
#include "ui/logique/GardeFousCible.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;
using Operation = SystemeFichiers::Operation;

// A source with its log beside it, a folder named like a target, and other names of the source
// where the system can make them.
class GardeFousCible : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the paths are ready here. The log gets a
  // text of its own so that a test can tell whether the trials altered it.
  GardeFousCible() {
    EcrireFichier(source_, "ligne\r\n");
    EcrireFichier(journal_, "journal d'avant\r\n");
    // A folder with a target's extension serves twice: chosen as the target it is refused, but as
    // the parent of a target it is accepted.
    std::filesystem::create_directory(CheminSysteme(Chemin("dossier.ptv")));
    std::filesystem::create_directory(CheminSysteme(Chemin("sous")));
  }

  std::string Chemin(const std::string& nom) const { return dossier_.Chemin(nom); }
  // Another name of the source, when the file system can give it one.
  std::optional<std::string> Lien(const std::string& nom, bool symbolique) {
    // The error_code overloads report a failure instead of throwing, so a file system without
    // links only drops the case from the table.
    std::error_code erreur;
    const auto vers = CheminSysteme(source_);
    const auto lien = CheminSysteme(Chemin(nom));
    if (symbolique) std::filesystem::create_symlink(vers, lien, erreur);
    else std::filesystem::create_hard_link(vers, lien, erreur);
    if (erreur) return std::nullopt;
    return Chemin(nom);
  }
  std::optional<RefusCible> Verifier(const std::string& cible) {
    return VerifierCible(systeme_, cible, source_, journal_);
  }
  // The order of directory_iterator is unspecified; sorting makes two listings comparable.
  std::vector<std::string> Contenu() const {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(CheminSysteme(Chemin(""))))
      noms.push_back(NomSysteme(entree.path().filename()));
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  // Must stay declared before source_ and journal_: their initialisers call Chemin, which uses it,
  // and members are initialised in declaration order.
  DossierTemporaire dossier_;
  std::string source_ = Chemin("lot.ptp");
  std::string journal_ = Chemin("lot.ptp.log");
  test::SystemeFichiersDefaillant systeme_;
};

TEST_F(GardeFousCible, RefusesTheSourceAndItsLogUnderAnyNameAndWhatIsNoFileInAFolder) {
  struct Cas {
    // Empty when Lien could not make the link; the loop then skips the case.
    std::optional<std::string> cible;
    // Empty when the target is to be accepted.
    std::optional<MotifRefusCible> motif;
  };
  const Cas cas[] = {
      {Chemin("lot.ptv"), std::nullopt},
      {Chemin("lot.ptm"), std::nullopt},
      {Chemin("dossier.ptv/lot.ptv"), std::nullopt},
      {source_, MotifRefusCible::EstLaSource},
      {Chemin("sous/../lot.ptp"), MotifRefusCible::EstLaSource},
      {Lien("second-nom.ptp", false), MotifRefusCible::EstLaSource},
      {Lien("lien.ptv", true), MotifRefusCible::EstLaSource},
      {journal_, MotifRefusCible::EstLeJournal},
      {Chemin("sous/../lot.ptp.log"), MotifRefusCible::EstLeJournal},
      {Chemin("dossier.ptv"), MotifRefusCible::EstUnDossier},
      {Chemin("absent/lot.ptv"), MotifRefusCible::DossierInaccessible},
      {Chemin("lot.ptp/lot.ptv"), MotifRefusCible::DossierInaccessible},  // a file as a folder
  };
  for (const Cas& c : cas) {
    if (!c.cible) continue;  // a link this file system cannot make
    // The refusal carries the name as it was asked, not as resolved: "sous/../lot.ptp" comes back
    // in that spelling.
    const std::optional<RefusCible> attendu =
        c.motif ? std::optional(RefusCible{*c.motif, *c.cible}) : std::nullopt;
    EXPECT_EQ(Verifier(*c.cible), attendu) << *c.cible;
  }
}

// With the log removed there is no existing file to recognise, yet both spellings of its path must
// still be refused as the log.
TEST_F(GardeFousCible, ALogStillToBeCreatedIsRefusedByTheNameItWillHave) {
  std::filesystem::remove(CheminSysteme(journal_));
  EXPECT_EQ(Verifier(journal_), (RefusCible{MotifRefusCible::EstLeJournal, journal_}));
  EXPECT_EQ(Verifier(Chemin("sous/../lot.ptp.log")),
            (RefusCible{MotifRefusCible::EstLeJournal, Chemin("sous/../lot.ptp.log")}));
  EXPECT_EQ(Verifier(Chemin("lot.ptv")), std::nullopt);
}

TEST_F(GardeFousCible, TheTrialsLeaveNoFileBehindAndTheEarlierLogUntouched) {
  const auto avant = Contenu();
  EXPECT_EQ(Verifier(Chemin("lot.ptv")), std::nullopt);
  EXPECT_EQ(Contenu(), avant);
  EXPECT_EQ(LireFichier(journal_), "journal d'avant\r\n");
  // Second round without a log: trying whether one can be created must not leave one there.
  std::filesystem::remove(CheminSysteme(journal_));
  EXPECT_EQ(Verifier(Chemin("lot.ptv")), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(CheminSysteme(journal_)));
}

TEST_F(GardeFousCible, AFolderWhereNothingCanBeCreatedRefusesTheTargetOrTheLog) {
  struct Cas {
    Operation operation;
    // Which call of the operation fails, counted from 1.
    int rang;
    // Decides how the log is tried: an existing one by opening it for writing, an absent one by a
    // second temporary file, hence rank 2 in that row.
    bool journalExistant;
    // The name stays empty in the table and is filled in by the loop, from the reason.
    RefusCible refus;
  };
  const Cas cas[] = {
      // The target's folder is tried first, the log's next.
      {Operation::CreerTemporaire, 1, true, {MotifRefusCible::DossierNonInscriptible, ""}},
      {Operation::CreerTemporaire, 2, false, {MotifRefusCible::JournalImpossible, ""}},
      {Operation::OuvrirEcriture, 1, true, {MotifRefusCible::JournalImpossible, ""}},
      {Operation::Resoudre, 1, true, {MotifRefusCible::DossierInaccessible, ""}},
  };
  for (const Cas& c : cas) {
    if (!c.journalExistant) std::filesystem::remove(CheminSysteme(journal_));
    else EcrireFichier(journal_, "journal d'avant\r\n");
    // A new object for each case, so that calls are counted from zero and no earlier failure is
    // left over.
    test::SystemeFichiersDefaillant systeme;
    systeme.FaireEchouer(c.operation, c.rang);
    const std::string cible = Chemin("lot.ptv");
    const auto refus = VerifierCible(systeme, cible, source_, journal_);
    const std::string nom =
        c.refus.motif == MotifRefusCible::JournalImpossible ? journal_ : cible;
    EXPECT_EQ(refus, (RefusCible{c.refus.motif, nom})) << static_cast<int>(c.operation);
    // Shows that the planned failure was really reached, so the refusal cannot have another cause.
    EXPECT_TRUE(systeme.AEchoue());
  }
}

// The target itself is acceptable here, so the refusal must name the log and not the target.
TEST_F(GardeFousCible, ALogThatIsAFolderCannotBeWritten) {
  std::filesystem::remove(CheminSysteme(journal_));
  std::filesystem::create_directory(CheminSysteme(journal_));
  EXPECT_EQ(Verifier(Chemin("lot.ptv")),
            (RefusCible{MotifRefusCible::JournalImpossible, journal_}));
}

TEST(MessageRefusCible, NamesTheFileAloneAndDiffersByReason) {
  const std::string nom = "dossier/relev\xC3\xA9.ptv";  // a UTF-8 name, as the system gives it
  std::vector<std::string> messages;
  for (const MotifRefusCible motif :
       {MotifRefusCible::DossierInaccessible, MotifRefusCible::EstUnDossier,
        MotifRefusCible::EstLaSource, MotifRefusCible::EstLeJournal,
        MotifRefusCible::DossierNonInscriptible, MotifRefusCible::JournalImpossible}) {
    const std::string message = MessageRefusCible({motif, nom});
    EXPECT_NE(message.find("relev\xC3\xA9.ptv"), std::string::npos) << message;
    // Only the last component is shown; the folder part must not appear.
    EXPECT_EQ(message.find("dossier/"), std::string::npos) << message;
    EXPECT_TRUE(message.ends_with('.')) << message;
    messages.push_back(message);
  }
  // Sorting brings equal messages side by side, so finding no adjacent pair proves that all six
  // differ.
  std::sort(messages.begin(), messages.end());
  EXPECT_EQ(std::adjacent_find(messages.begin(), messages.end()), messages.end());
  EXPECT_EQ((MessageRefusCible({MotifRefusCible::EstLaSource, "a/lot.ptp"})),
            "Le fichier lot.ptp est la source de la conversion, qui doit rester intacte : "
            "choisissez un autre nom pour le fichier cible.");
}

}  // namespace
}  // namespace morvalis
