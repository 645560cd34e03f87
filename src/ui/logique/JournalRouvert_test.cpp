/*
 * Checks the reopening of logs, mostly on logs that real conversions write in a temporary folder.
 * The fixture lays down a source, Convertir runs a conversion that leaves its log beside it, and
 * Rouvrir reads that log back into the shared `journal`. Logs written by hand cover the refusals
 * and the unknown title, and the last test builds a JournalRouvert directly to check PlanDuJournal
 * without any file.
 */
#include "ui/logique/JournalRouvert.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"
#include "ui/logique/PointsDuPlan.h"
#include "ui/logique/TextesVisionneuse.h"

namespace morvalis {
namespace {

using test::EcrireFichier;
using test::LireFichier;
namespace fs = std::filesystem;

// A .ptp source converted in an accented folder, its log beside it.
class JournalRouvertTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so source_ already names a file in the
  // accented folder. The folder has to be created before the file can be written there.
  JournalRouvertTest() {
    fs::create_directory(CheminSysteme(dossier_.Chemin("relev\xC3\xA9s")));
    EcrireFichier(source_, LireFichier(MORVALIS_EXAMPLES_DIR "/lot-12.ptp"));
  }
  // The ASSERT leaves only this helper when a conversion stops: the calling test goes on, and then
  // fails on the log it reopens.
  void Convertir(ResultatConversion (*convertir)(EtatGlobal&), const char* cible) {
    test::EtatDeTest run;
    run.etat.NomFichierSource = source_;
    run.etat.NomFichierLog = journal_;
    run.etat.NomFichierCible = dossier_.Chemin(cible);
    ASSERT_FALSE(convertir(run.etat).arret);
  }
  std::variant<JournalRouvert, RefusJournal> Rouvrir(const std::string& nom) {
    return RouvrirJournal(systeme_, nom, journal);
  }

  // The order of these members matters: source_ is built from dossier_, and journal_ from source_.
  // Moving one above the member it uses would read an object not yet constructed.
  test::DossierTemporaire dossier_;
  std::string source_ = dossier_.Chemin("relev\xC3\xA9s/lot.ptp");
  std::string journal_ = source_ + ".log";
  test::SystemeFichiersDefaillant systeme_;
  JournalConversion journal;
};

TEST_F(JournalRouvertTest, TheHeaderNamesTheConversionAndTheSourceForThePlan) {
  struct Cas {
    ResultatConversion (*convertir)(EtatGlobal&);
    const char* cible;
    GenreFormat genreCible;
  };
  // Both cases start from the same .ptp source, so only the title can tell them apart. The .ptm
  // target is the one that must turn FiltreTq27 on.
  const Cas cas[] = {{&ConvertirPtPrecFiabEnPtVal, "lot.ptv", GenreFormat::Ptv},
                     {&ConvertirPtPrecFiabEnPtTQ27, "lot.ptm", GenreFormat::Ptm}};
  for (const Cas& c : cas) {
    Convertir(c.convertir, c.cible);
    const auto resultat = Rouvrir(journal_);
    ASSERT_TRUE(std::holds_alternative<JournalRouvert>(resultat)) << c.cible;
    const JournalRouvert& rouvert = std::get<JournalRouvert>(resultat);
    EXPECT_EQ(rouvert.genreSource, GenreFormat::Ptp);
    EXPECT_EQ(rouvert.genreCible, c.genreCible);
    EXPECT_EQ(rouvert.FiltreTq27(), c.genreCible == GenreFormat::Ptm);
    // The log holds its names in Windows-1252, where the accented letter of the folder is one byte
    // instead of the two of source_. Comparing with source_ itself would fail.
    EXPECT_EQ(rouvert.sourceNommee, TexteSystemeVersWindows1252(source_));
    EXPECT_EQ(rouvert.cibleNommee, TexteSystemeVersWindows1252(dossier_.Chemin(c.cible)));
    EXPECT_EQ(rouvert.dateHeure, "18-Dec-2026, 09:30:05");
    // This has to be an ASSERT, because *rouvert.source is dereferenced below.
    ASSERT_EQ(rouvert.source, source_);
    EXPECT_EQ(MessageSansPlan(rouvert), "");
    PointsDuPlan points;
    // `journal` still holds the log that Rouvrir has just loaded in this turn of the loop, so the
    // points are matched with the right conversion.
    ASSERT_TRUE(LirePointsDuPlan(systeme_, *rouvert.source, *rouvert.genreSource,
                                 rouvert.FiltreTq27(), journal, points));
    EXPECT_FALSE(points.points.empty());
  }
}

TEST_F(JournalRouvertTest, TheSourceIsFoundBesideTheLogOrWhereTheLogNamesIt) {
  Convertir(&ConvertirPtPrecFiabEnPtVal, "lot.ptv");
  // The log alone moved: the source is where its header names it, an accented absolute name.
  const std::string seul = dossier_.Chemin("seul.log");
  // The log is copied, not moved, because journal_ is needed again below. "seul.log" less its
  // extension is "seul", which does not exist, so the search has to fall through to the header's
  // name.
  fs::copy_file(CheminSysteme(journal_), CheminSysteme(seul));
  EXPECT_EQ(std::get<JournalRouvert>(Rouvrir(seul)).source, source_);
  // The two moved together: the source beside the log, where the header no longer leads.
  fs::create_directory(CheminSysteme(dossier_.Chemin("ailleurs")));
  const std::string deplacee = dossier_.Chemin("ailleurs/lot.ptp");
  // From here on the absolute name in both logs leads nowhere. Only the log renamed to go with its
  // source can still find it, by its own name.
  fs::rename(CheminSysteme(source_), CheminSysteme(deplacee));
  fs::rename(CheminSysteme(journal_), CheminSysteme(deplacee + ".log"));
  EXPECT_EQ(std::get<JournalRouvert>(Rouvrir(deplacee + ".log")).source, deplacee);
  // Neither: no plan, and the window says why.
  const JournalRouvert sansSource = std::get<JournalRouvert>(Rouvrir(seul));
  EXPECT_EQ(sansSource.source, std::nullopt);
  // Only the file's own name is looked for, so the check does not depend on how the message shows
  // the accented folder.
  EXPECT_NE(MessageSansPlan(sansSource).find("lot.ptp"), std::string::npos);
}

TEST_F(JournalRouvertTest, RefusesWhatIsNoConversionLog) {
  const std::string absent = dossier_.Chemin("absent.log");
  EXPECT_EQ(std::get<RefusJournal>(Rouvrir(absent)),
            (RefusJournal{MotifRefusJournal::Illisible, absent}));
  // Three ways to fail the header check: no line at all, a points file with other text where the
  // headings should be, and a log cut after its fourth line, whose first heading is right but
  // whose second is absent.
  for (const std::string& texte :
       {std::string(""), LireFichier(source_), std::string("a\r\nb\r\nFichier source:\r\nc\r\n")}) {
    const std::string nom = dossier_.Chemin("autre.log");
    EcrireFichier(nom, texte);
    EXPECT_EQ(std::get<RefusJournal>(Rouvrir(nom)),
              (RefusJournal{MotifRefusJournal::PasUnJournal, nom}));
  }
  EXPECT_NE(MessageRefusJournal({MotifRefusJournal::PasUnJournal, "d/autre.log"}).find("autre.log"),
            std::string::npos);
}

TEST_F(JournalRouvertTest, ATitleNoConversionWritesGivesTheRowsWithoutAPlan) {
  const std::string nom = dossier_.Chemin("ancien.log");
  // The headings are right and source_ exists, so the title alone is what keeps the plan from
  // being shown.
  EcrireFichier(nom, "Traduction d'un autre temps\r\n18-Dec-2026, 09:30:05\r\nFichier source:\r\n" +
                         source_ + "\r\nFichier cible:\r\nx\r\n");
  const JournalRouvert rouvert = std::get<JournalRouvert>(Rouvrir(nom));
  EXPECT_EQ(rouvert.genreSource, std::nullopt);
  EXPECT_EQ(rouvert.genreCible, std::nullopt);
  EXPECT_FALSE(MessageSansPlan(rouvert).empty());
}

TEST(PlanDuJournal, ReadsTheFoundSourceOrSaysWhyThereIsNoPlan) {
  // The names need not exist, since PlanDuJournal never looks at the disk. The \xE9 is the
  // accented letter as a log holds it, in Windows-1252.
  JournalRouvert rouvert;
  rouvert.sourceNommee = "C:\\relev\xE9s\\lot.ptp";
  rouvert.genreSource = GenreFormat::Ptp;
  rouvert.genreCible = GenreFormat::Ptm;
  rouvert.source = "d/lot.ptp";
  const PlanRouvert trouve = PlanDuJournal("d/lot.ptp.log", rouvert);
  EXPECT_EQ(trouve.sujet.nomJournal, "d/lot.ptp.log");
  EXPECT_EQ(trouve.sujet.nomSource, "d/lot.ptp");
  EXPECT_EQ(trouve.sujet.format, GenreFormat::Ptp);
  EXPECT_TRUE(trouve.sujet.filtreTq27);
  // The message is expected beside a usable source too: it is there in case the reading fails
  // later.
  EXPECT_EQ(trouve.sansPlan, SourceIllisible("d/lot.ptp"));

  // Only the source is cleared. The kinds stay known, so the message has to come from the missing
  // source.
  rouvert.source.reset();
  const PlanRouvert introuvable = PlanDuJournal("d/lot.ptp.log", rouvert);
  EXPECT_EQ(introuvable.sujet.nomJournal, "d/lot.ptp.log");
  EXPECT_EQ(introuvable.sujet.nomSource, "");
  EXPECT_EQ(introuvable.sansPlan, MessageSansPlan(rouvert));
  EXPECT_FALSE(introuvable.sansPlan.empty());

  // A source beside the log is no plan when the title names no conversion to read it as.
  rouvert.source = "d/lot.ptp";
  rouvert.genreSource.reset();
  rouvert.genreCible.reset();
  const PlanRouvert inconnue = PlanDuJournal("d/lot.ptp.log", rouvert);
  EXPECT_EQ(inconnue.sujet.nomSource, "");
  EXPECT_EQ(inconnue.sansPlan, MessageSansPlan(rouvert));
  EXPECT_FALSE(inconnue.sansPlan.empty());
}

}  // namespace
}  // namespace morvalis
