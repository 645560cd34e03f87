/*
 * Checks VerifierSource on real files and counts the openings for reading, which shows that a
 * refusal by kind never touches the content. A failure planned on the opening covers the file that
 * exists but cannot be read. The last test compares the messages without any file.
 */
#include "ui/logique/GardeFousSource.h"

#include <gtest/gtest.h>

#include <filesystem>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;

// An empty file is a valid source. A folder is refused even with a source's extension, and a path
// that runs through a file, such as "lot.ptp/lot.ptp", counts as absent.
TEST(GardeFousSource, TakesAReadableFileAndRefusesAFolderWhateverItsName) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), "ligne\r\n");
  EcrireFichier(dossier.Chemin("vide.ptv"), "");
  std::filesystem::create_directory(CheminSysteme(dossier.Chemin("dossier.ptp")));
  struct Cas {
    std::string nom;
    std::optional<MotifRefusSource> motif;
  };
  const Cas cas[] = {
      {dossier.Chemin("lot.ptp"), std::nullopt},
      {dossier.Chemin("vide.ptv"), std::nullopt},
      {dossier.Chemin("dossier.ptp"), MotifRefusSource::EstUnDossier},
      {dossier.Chemin("absent.ptp"), MotifRefusSource::Absent},
      {dossier.Chemin("absent/lot.ptp"), MotifRefusSource::Absent},
      {dossier.Chemin("lot.ptp/lot.ptp"), MotifRefusSource::Absent},
      {"", MotifRefusSource::Absent},
  };
  for (const Cas& c : cas) {
    // Renewed for each case, so that the count of openings below concerns this name alone.
    test::SystemeFichiersDefaillant systeme;
    const std::optional<RefusSource> attendu =
        c.motif ? std::optional(RefusSource{*c.motif, c.nom}) : std::nullopt;
    EXPECT_EQ(VerifierSource(systeme, c.nom), attendu) << c.nom;
    // A file that can be read is closed again, and nothing else was ever opened for reading.
    EXPECT_EQ(systeme.Appels(SystemeFichiers::Operation::OuvrirLecture), c.motif ? 0 : 1);
  }
}

TEST(GardeFousSource, AFileTheSystemWillNotOpenIsUnreadable) {
  DossierTemporaire dossier;
  const std::string nom = dossier.Chemin("lot.ptv");
  EcrireFichier(nom, "ligne\r\n");
  test::SystemeFichiersDefaillant systeme;
  // The file exists and is regular, so the check gets past the kind and fails at its first
  // opening.
  systeme.FaireEchouer(SystemeFichiers::Operation::OuvrirLecture, 1);
  EXPECT_EQ(VerifierSource(systeme, nom), (RefusSource{MotifRefusSource::Illisible, nom}));
}

#ifndef _WIN32
// Opening a pipe for reading would wait for a writer: it is refused by its kind, unopened.
// (Windows has no pipes among the files of a folder.)
TEST(GardeFousSource, APipeIsRefusedWithoutBeingOpened) {
  DossierTemporaire dossier;
  const std::string nom = dossier.Chemin("tube.ptp");
  // Mode 0600 lets the owner read and write, so the refusal comes from the kind and not from
  // missing rights.
  ASSERT_EQ(mkfifo(nom.c_str(), 0600), 0);
  test::SystemeFichiersDefaillant systeme;
  EXPECT_EQ(VerifierSource(systeme, nom), (RefusSource{MotifRefusSource::PasUnFichier, nom}));
  // The count matters as much as the reason: with no writer, an opening could block the test.
  EXPECT_EQ(systeme.Appels(SystemeFichiers::Operation::OuvrirLecture), 0);
}
#endif

TEST(MessageRefusSource, NamesTheFileAloneAndDiffersByReason) {
  const std::string nom = "d/relev\xC3\xA9.pts";
  std::vector<std::string> messages;
  for (const MotifRefusSource motif :
       {MotifRefusSource::Absent, MotifRefusSource::EstUnDossier, MotifRefusSource::PasUnFichier,
        MotifRefusSource::Illisible}) {
    // The name goes in with a folder and must come out without it, its UTF-8 bytes unchanged.
    const std::string message = MessageRefusSource({motif, nom});
    EXPECT_NE(message.find("relev\xC3\xA9.pts"), std::string::npos) << message;
    EXPECT_EQ(message.find("d/"), std::string::npos) << message;
    messages.push_back(message);
  }
  // Equal messages would become neighbours once sorted, so no adjacent pair means that each reason
  // has its own text.
  std::sort(messages.begin(), messages.end());
  EXPECT_EQ(std::adjacent_find(messages.begin(), messages.end()), messages.end());
  EXPECT_EQ((MessageRefusSource({MotifRefusSource::EstUnDossier, "dossier.ptp"})),
            "dossier.ptp est un dossier : choisissez-y un fichier de points (.ptv, .ptp ou .pts).");
}

}  // namespace
}  // namespace morvalis
