/*
 * Exercises opening, creating, closing and identity against the real file system, then reads the
 * outcome back from disk rather than from the streams. Where in-place creation and replacement
 * must answer alike, a loop runs the same checks over both function pointers. The identity tests
 * compare the answers of IdentiteDuNom with one another and never look inside them. Tests that
 * need a full device or symbolic links skip themselves where the system offers none.
 */
#include "io/UtilitairesFichiers.h"

#include <gtest/gtest.h>

#include "io/SystemeFichiersSysteme.h"
#include "testing/EtatDeTest.h"
#include "testing/PossibilitesSysteme.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

// Lists the entries of the folder itself, subfolders included but not entered. directory_iterator
// promises no order, hence the sort, and a temporary file left behind shows up as one element too
// many.
std::vector<std::string> Contenu(const DossierTemporaire& dossier) {
  std::vector<std::string> fichiers;
  for (const auto& entree : std::filesystem::directory_iterator(CheminSysteme(dossier.Chemin(""))))
    fichiers.push_back(NomSysteme(entree.path().filename()));
  std::sort(fichiers.begin(), fichiers.end());
  return fichiers;
}

TEST(UtilitairesFichiers, CreatingEmptiesAnExistingFileAndEndsLinesWithCrLf) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("cible.ptv");
  // The old text is 14 bytes and the new one 7, so a creation that overwrote without emptying
  // would leave a visible tail.
  EcrireFichier(nom, "ancien contenu");
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexte(systeme, flux, nom, {}));
  EXPECT_TRUE(flux.WriteLine("a"));
  // The pieces of a list are joined without a separator and share one line end: "b" and "c" give
  // "bc" CR LF.
  EXPECT_TRUE(flux.WriteLine({"b", "c"}));
  EXPECT_TRUE(FermerFichierTexte(flux));
  EXPECT_EQ(LireFichier(nom), "a\r\nbc\r\n");
}

TEST(UtilitairesFichiers, FailuresAreAnswersAndKeepTheStreamHeld) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("source.ptp");
  EcrireFichier(nom, "ligne\r\n");
  FluxLecture source;
  ASSERT_TRUE(OuvrirFichierTexte(systeme, source, nom));
  // The failing call gets the stream that already holds the source, so the next ReadLine tells
  // whether a failure disturbs it.
  EXPECT_FALSE(OuvrirFichierTexte(systeme, source, dossier.Chemin("absent.ptp")));
  EXPECT_EQ(source.ReadLine(), "ligne");  // the first file is still the one held

  FluxEcriture cible;
  for (const auto creer : {&CreerFichierTexte, &CreerFichierTexteParRemplacement}) {
    EXPECT_FALSE(creer(systeme, cible, dossier.Chemin("absent/cible.ptv"), {}));
    EXPECT_FALSE(creer(systeme, cible, dossier.Chemin(""), {}));  // the folder itself
    EXPECT_FALSE(creer(systeme, cible, "", {}));
    // A name that reaches a file it must not be.
    EXPECT_FALSE(creer(systeme, cible, nom, {source.Infos().identite}));
  }
  EXPECT_FALSE(FermerFichierTexte(cible));  // never received a stream
  // In-place creation would have emptied this file on opening it, so its intact text shows that
  // the identity was compared before anything was changed.
  EXPECT_EQ(LireFichier(nom), "ligne\r\n");
}

TEST(UtilitairesFichiers, AnyNameIsReplacedUnderItsOwnNameAndNothingElseStays) {
  // Names outside the ANSI code page too, and the longest a folder holds.
  const std::string noms[] = {"lot.ptp", "relev\xC3\xA9.ptp", "\xCE\xA9-\xE4\xB8\xAD.ptv",
                              "\xF0\x9F\x93\x8D.ptv", std::string(251, 'n') + ".ptv"};
  // The last name is 251 + 4 = 255 characters, so a temporary name made by lengthening it would
  // not fit where a folder stops at 255.
  for (const std::string& nom : noms) {
    // A new folder for each name lets Contenu be compared with exactly one entry.
    DossierTemporaire dossier;
    SystemeFichiersSysteme systeme;
    const auto chemin = dossier.Chemin(nom);
    EcrireFichier(chemin, "premier\r\n");
    FluxEcriture remplacante;
    ASSERT_TRUE(CreerFichierTexteParRemplacement(systeme, remplacante, chemin, {})) << nom;
    EXPECT_TRUE(remplacante.WriteLine("second"));
    // Until it is whole, the new file is nowhere to be seen, and the earlier one is untouched.
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{nom});
    EXPECT_EQ(LireFichier(chemin), "premier\r\n");
    // The close is the step that puts the new file under the name; before it, a reader still gets
    // "premier".
    EXPECT_TRUE(FermerFichierTexte(remplacante));
    EXPECT_EQ(LireFichier(chemin), "second\r\n") << nom;
    EXPECT_EQ(Contenu(dossier), std::vector<std::string>{nom});
  }
}

TEST(UtilitairesFichiers, AnAbandonedReplacementLeavesTheEarlierFileAndNoOther) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptv");
  EcrireFichier(nom, "ancien\r\n");
  {
    // The inner scope destroys the stream without closing it, which must count as giving up and
    // not as a finished file.
    FluxEcriture remplacante;
    ASSERT_TRUE(CreerFichierTexteParRemplacement(systeme, remplacante, nom, {}));
    EXPECT_TRUE(remplacante.WriteLine("perdu"));
    // Emptying the buffer first means the replacement is dropped with text already handed to the
    // system, not merely with a line still in memory.
    EXPECT_TRUE(remplacante.Vider());
  }
  EXPECT_EQ(LireFichier(nom), "ancien\r\n");
  EXPECT_EQ(Contenu(dossier), std::vector<std::string>{"lot.ptv"});
}

TEST(UtilitairesFichiers, AFullDeviceFailsTheWriteOrTheClose) {
  if (!test::PeripheriquePleinPresent()) GTEST_SKIP() << test::kSansPeripheriquePlein;
  SystemeFichiersSysteme systeme;
  for (const auto creer : {&CreerFichierTexte, &CreerFichierTexteParRemplacement}) {
    FluxEcriture flux;
    ASSERT_TRUE(creer(systeme, flux, test::kPeripheriquePlein, {}));
    const std::string ligne(1000, 'x');
    bool ecrit = true;
    // Each line is 1000 characters plus CR LF, so the loop offers up to 2,004,000 bytes. That is
    // meant to outgrow the buffer and bring the device's refusal back through WriteLine; the loop
    // ends at the first failure.
    for (int i = 0; i < 2000 && ecrit; ++i) ecrit = flux.WriteLine(ligne);
    EXPECT_FALSE(ecrit);
    // A stream whose write failed must not report a good close afterwards.
    EXPECT_FALSE(FermerFichierTexte(flux));

    FluxEcriture court;
    ASSERT_TRUE(creer(systeme, court, test::kPeripheriquePlein, {}));
    // These 19 characters and their line end stay in the buffer, so WriteLine succeeds and the
    // close is the first call able to report the full device.
    EXPECT_TRUE(court.WriteLine("tenu dans le tampon"));
    EXPECT_FALSE(FermerFichierTexte(court));
  }
}

TEST(UtilitairesFichiers, ALogIsHeldByOneStreamAtATime) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptp.log");
  FluxEcriture premier;
  ASSERT_TRUE(CreerFichierTexte(systeme, premier, nom, {}));
  EXPECT_TRUE(premier.WriteLine("premier"));
  // The line has to be on disk before the second attempt; otherwise a refused stream that emptied
  // the file could go unnoticed.
  EXPECT_TRUE(premier.Vider());
  FluxEcriture second;
  EXPECT_FALSE(CreerFichierTexte(systeme, second, nom, {}));
  EXPECT_TRUE(FermerFichierTexte(premier));
  EXPECT_EQ(LireFichier(nom), "premier\r\n");  // the refused stream emptied nothing
  // Closing the first stream releases the lock, and the variable that was refused earlier can be
  // used again.
  EXPECT_TRUE(CreerFichierTexte(systeme, second, nom, {}));
}

TEST(IdentiteDuNom, TellsTheSameFileUnderAnyName) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptp");
  EcrireFichier(nom, "x");
  // The folder must exist because the names below pass through it before "..".
  std::filesystem::create_directory(CheminSysteme(dossier.Chemin("sous")));
  // A hard link is a second entry for the same file, so equality here cannot come from comparing
  // names.
  std::filesystem::create_hard_link(CheminSysteme(nom), CheminSysteme(dossier.Chemin("dur.ptv")));
  const auto identite = [&](const std::string& n) {
    return IdentiteDuNom(systeme, dossier.Chemin(n));
  };
  EXPECT_EQ(identite("lot.ptp"), identite("dur.ptv"));
  EXPECT_EQ(identite("lot.ptp"), identite("./sous/../lot.ptp"));
  // Names of files that do not exist yet compare by their folder and last component.
  EXPECT_EQ(identite("neuf.ptv"), identite("./sous/../neuf.ptv"));
  EXPECT_EQ(identite("\xC3\xA9t\xC3\xA9.ptv"), identite("sous/../\xC3\xA9t\xC3\xA9.ptv"));
  EXPECT_NE(identite("lot.ptp"), identite("autre.ptv"));
  EXPECT_NE(identite("neuf.ptv"), identite("sous/neuf.ptv"));
  // Accents are significant: a name with them and one without are two files.
  EXPECT_NE(identite("\xC3\xA9t\xC3\xA9.ptv"), identite("ete.ptv"));
  // A folder that does not exist leads nowhere, even when a ".." would cancel it as text.
  EXPECT_EQ(identite("absent/../lot.ptp"), std::nullopt);
}

TEST(IdentiteDuNom, FollowsSymbolicLinksAsTheSystemDoes) {
  if (!test::LiensSymboliquesPossibles()) GTEST_SKIP() << test::kSansLiensSymboliques;
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto identite = [&](const std::string& n) {
    return IdentiteDuNom(systeme, dossier.Chemin(n));
  };
  EcrireFichier(dossier.Chemin("lot.ptp"), "x");
  // The link's relative target is read from the folder that holds the link, not from the current
  // directory.
  std::filesystem::create_symlink("lot.ptp", dossier.Chemin("lien.ptv"));
  EXPECT_EQ(identite("lot.ptp"), identite("lien.ptv"));
  // A link to a file that does not exist yet reaches that file.
  std::filesystem::create_symlink(dossier.Chemin("futur.log"), dossier.Chemin("vers-futur.ptv"));
  EXPECT_EQ(identite("vers-futur.ptv"), identite("futur.log"));
  // ".." after a link to a folder is the parent of the folder the link names.
  std::filesystem::create_directories(dossier.Chemin("ailleurs/profond"));
  std::filesystem::create_symlink(dossier.Chemin("ailleurs/profond"), dossier.Chemin("d2"));
  // This file exists at the root, so cancelling "d2/.." as text would find it. Following the link
  // leads to ailleurs/victime.ptv instead, which does not exist and is compared by folder and
  // name.
  EcrireFichier(dossier.Chemin("victime.ptv"), "x");
  EXPECT_EQ(identite("d2/../victime.ptv"), identite("ailleurs/victime.ptv"));
  EXPECT_NE(identite("d2/../victime.ptv"), identite("victime.ptv"));
  // A loop of links reaches nothing.
  std::filesystem::create_symlink("boucle-b.ptv", dossier.Chemin("boucle-a.ptv"));
  // Each link names the other, so following them never arrives at a file.
  std::filesystem::create_symlink("boucle-a.ptv", dossier.Chemin("boucle-b.ptv"));
  EXPECT_EQ(identite("boucle-a.ptv"), std::nullopt);
}

}  // namespace
}  // namespace morvalis
