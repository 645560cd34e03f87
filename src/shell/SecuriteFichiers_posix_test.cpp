// The program as a hostile or careless user runs it from a shell: names through links, pipes
// that close, closed streams, signals, held logs. Each case names the harm it used to do.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "io/Windows1252.h"
#include "testing/ScriptShell_posix.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::kLignePtp;
using test::kLignePtv;
using test::LireFichier;
using test::Script;
using test::Sortie;

// Prepares a scratch folder for each case, starts the program there through a shell script as
// "$M", then judges the run from outside by its exit status, its output, its log and the files
// left behind. The cases share no state; the signal case even takes a new folder for each signal.
// Files must exist before the script starts, and results are read once it has returned. Where a
// run has to fail, the earlier files are compared byte for byte, because a right status alone
// would not show that they survived.
constexpr std::string_view kBanniere = "Morvalis, Version 0.5.5\r\n";

std::vector<std::string> Fichiers(const DossierTemporaire& dossier) {
  return test::Fichiers(dossier.Chemin(""));
}

// The link d2 leads to ailleurs/profond, so the system resolves d2/../victime.ptv to
// ailleurs/victime.ptv. Shortening the name as text would give victime.ptv in the scratch folder
// and overwrite the wrong file.
TEST(SecuriteFichiers, ADotDotAfterALinkToAFolderGoesWhereTheSystemSays) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  EcrireFichier(dossier.Chemin("victime.ptv"), "intouchable\r\n");
  std::filesystem::create_directories(dossier.Chemin("ailleurs/profond"));
  std::filesystem::create_directory_symlink(dossier.Chemin("ailleurs/profond"),
                                            dossier.Chemin("d2"));
  ASSERT_EQ(Script(dossier, "\"$M\" lot.ptp d2/../victime.ptv"), 0);
  EXPECT_EQ(LireFichier(dossier.Chemin("victime.ptv")), "intouchable\r\n");
  EXPECT_EQ(LireFichier(dossier.Chemin("ailleurs/victime.ptv")), kLignePtv);
}

TEST(SecuriteFichiers, AClosedPipeOnStandardOutputNeitherKillsNorFailsTheRun) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), test::SourcePtp(50000));
  EcrireFichier(dossier.Chemin("lot.ptv"), "ancienne\r\n");
  // head leaves after one byte while the program still has 50000 lines to convert. PIPESTATUS[0]
  // hands back the program's own status; a plain pipeline would report that of head.
  ASSERT_EQ(Script(dossier, "\"$M\" lot.ptp lot.ptv | head -c1 >/dev/null; exit ${PIPESTATUS[0]}"),
            0);
  EXPECT_EQ(test::LignesDuFichier(dossier.Chemin("lot.ptv")).size(), 50000u);
  // The literals are cut after \xE9 because a hexadecimal escape takes in every hex digit that
  // follows, here the e and the c of the next letters.
  EXPECT_EQ(test::LignesDuFichier(dossier.Chemin("lot.ptp.log")).back(),
            "0 erreur(s) constat\xE9"
            "e(s) lors de l'\xE9"
            "criture dans le fichier cible");
  // The exact list also proves that no temporary file stays behind.
  EXPECT_EQ(Fichiers(dossier),
            (std::vector<std::string>{"erreurs", "lot.ptp", "lot.ptp.log", "lot.ptv", "sortie"}));
}

// The system gives a newly opened file the lowest free descriptor. With 0, 1 and 2 closed, the
// target could become standard output and receive the banner, which the exact comparison would
// reveal.
TEST(SecuriteFichiers, StandardStreamsFoundClosedNeverReceiveAFileOfTheRun) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  ASSERT_EQ(Script(dossier, "\"$M\" lot.ptp lot.ptv >&- 2>&- <&-"), 0);
  EXPECT_EQ(LireFichier(dossier.Chemin("lot.ptv")), kLignePtv);
}

TEST(SecuriteFichiers, ALinkToStandardOutputWritesThroughItAndAnAppendKeepsAppending) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  EcrireFichier(dossier.Chemin("journal.txt"), "avant\n");
  std::filesystem::create_symlink("/dev/stdout", dossier.Chemin("o.ptv"));
  ASSERT_EQ(Script(dossier, "\"$M\" lot.ptp o.ptv >> journal.txt"), 0);
  const std::string journal = LireFichier(dossier.Chemin("journal.txt"));
  // The 6 is the length of "avant" and its line end. Only this prefix is compared, so later output
  // may follow; it shows that the journal was not truncated and that the banner precedes the
  // converted line.
  EXPECT_EQ(journal.substr(0, 6 + kBanniere.size() + kLignePtv.size()),
            "avant\n" + std::string(kBanniere) + kLignePtv);
  // Renaming a finished file over o.ptv would have replaced the link itself.
  EXPECT_TRUE(std::filesystem::is_symlink(dossier.Chemin("o.ptv")));
  // Into a pipe the same way.
  ASSERT_EQ(Script(dossier, "\"$M\" lot.ptp o.ptv | grep -c 2600123.456 >compte"), 0);
  EXPECT_EQ(LireFichier(dossier.Chemin("compte")), "1\n");
}

TEST(SecuriteFichiers, ASourceLineWithoutEndStopsAtTheLongestLine) {
  DossierTemporaire dossier;
  // /dev/zero never ends and holds no line end, so without a limit the reader would collect a
  // single line until memory ran out.
  std::filesystem::create_symlink("/dev/zero", dossier.Chemin("z.ptp"));
  EcrireFichier(dossier.Chemin("z.ptv"), "ancienne\r\n");
  EXPECT_EQ(Script(dossier, "\"$M\" z.ptp z.ptv"), 1);
  const std::string message =
      "ERREUR FATALE: La ligne 1 du fichier z.ptp dépasse 1048576 caractères, l'application va "
      "s'arrêter";
  EXPECT_EQ(Sortie(dossier), std::string(kBanniere) + message + "\r\n");
  EXPECT_EQ(Windows1252VersUtf8(test::LignesDuFichier(dossier.Chemin("z.ptp.log")).back()),
            message);
  EXPECT_EQ(LireFichier(dossier.Chemin("z.ptv")), "ancienne\r\n");
}

// The shell reports 128 plus the signal number, so 130 for SIGINT. Default death by signal gives
// the same status, hence the checks on the message and the log. A shell without job control starts
// background commands with SIGINT ignored, and the run must stop even then.
TEST(SecuriteFichiers, ASignalEndsABlockedRunThroughItsFatalPath) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    DossierTemporaire dossier;
    ASSERT_EQ(mkfifo(dossier.Chemin("attente.ptp").c_str(), 0600), 0);
    EcrireFichier(dossier.Chemin("attente.ptv"), "ancienne\r\n");
    // The source is a FIFO that no one writes: the run waits for it until the signal comes.
    const int statut = Script(dossier,
                              "\"$M\" attente.ptp attente.ptv & programme=$!; sleep 0.3; "
                              "kill -" +
                                  std::to_string(signal) + " $programme; wait $programme");
    EXPECT_EQ(statut, 128 + signal);
    const std::string message = "ERREUR FATALE: La conversion a été interrompue";
    EXPECT_EQ(Sortie(dossier), std::string(kBanniere) + message + "\r\n") << signal;
    EXPECT_EQ(Windows1252VersUtf8(test::LignesDuFichier(dossier.Chemin("attente.ptp.log")).back()),
              message);
    EXPECT_EQ(LireFichier(dossier.Chemin("attente.ptv")), "ancienne\r\n");
    EXPECT_EQ(Fichiers(dossier), (std::vector<std::string>{"attente.ptp", "attente.ptp.log",
                                                           "attente.ptv", "erreurs", "sortie"}));
  }
}

TEST(SecuriteFichiers, ALogHeldByAnotherRunIsNotTouched) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  EcrireFichier(dossier.Chemin("lot.ptp.log"), "journal de l'autre\r\n");
  // flock holds the lock while its command runs and returns that command's status. The log must
  // therefore not be truncated before its lock is obtained.
  EXPECT_EQ(Script(dossier, "flock lot.ptp.log \"$M\" lot.ptp lot.ptv"), 1);
  EXPECT_NE(Sortie(dossier).find("lot.ptp.log ne peut pas être créé"), std::string::npos);
  EXPECT_EQ(LireFichier(dossier.Chemin("lot.ptp.log")), "journal de l'autre\r\n");
  EXPECT_FALSE(std::filesystem::exists(dossier.Chemin("lot.ptv")));
}

TEST(SecuriteFichiers, ALoopOfLinksAsTargetCannotBeCreated) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  // Each link names the other, so resolving either one never reaches a file.
  std::filesystem::create_symlink("b.ptv", dossier.Chemin("a.ptv"));
  std::filesystem::create_symlink("a.ptv", dossier.Chemin("b.ptv"));
  EXPECT_EQ(Script(dossier, "\"$M\" lot.ptp a.ptv"), 1);
  EXPECT_NE(Sortie(dossier).find("a.ptv ne peut pas être créé"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_symlink(dossier.Chemin("a.ptv")));
}

TEST(SecuriteFichiers, ADeepWorkingFolderAndTheLongestNamesWork) {
  DossierTemporaire dossier;
  // About 4 KB of path below the scratch folder: more than a path may hold.
  const std::string nom(100, 'p');
  // 251 characters and the 4 of the extension make 255, the longest name Linux file systems
  // commonly take. A temporary name made by lengthening this one would be refused.
  const std::string cible = std::string(251, 'c') + ".ptv";
  // Drops the final CR LF, which printf adds again in the script.
  const std::string ligne = kLignePtp.substr(0, kLignePtp.size() - 2);
  // 41 folders of 101 characters, slash included, make 4141, beyond the 4096 of a Linux path, so
  // the program can only work with relative names. The results are copied to the top folder before
  // the deep tree is removed, and the status is saved before that cleanup.
  EXPECT_EQ(
      Script(dossier, "racine=$PWD; for i in $(seq 41); do mkdir " + nom + " && cd " + nom +
                          " || exit 9; done; printf \"%s\\r\\n\" \"" + ligne +
                          "\" >lot.ptp && \"$M\" lot.ptp " + cible +
                          " && ls >\"$racine/liste\" && "
                          "cat " +
                          cible + " >\"$racine/cible\"; statut=$?; cd \"$racine\" && rm -rf " +
                          nom + "; exit $statut"),
      0);
  EXPECT_EQ(LireFichier(dossier.Chemin("liste")), cible + "\nlot.ptp\nlot.ptp.log\n");
  EXPECT_EQ(LireFichier(dossier.Chemin("cible")), kLignePtv);
}

TEST(SecuriteFichiers, TheReplacementKeepsOwnerModeAndExtendedAttributes) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  const std::string cible = dossier.Chemin("lot.ptv");
  EcrireFichier(cible, "ancienne\r\n");
  ASSERT_EQ(chmod(cible.c_str(), 0640), 0);
  // Only root may give a file away; otherwise the owner checks are left out.
  const bool proprietaire = geteuid() == 0 && chown(cible.c_str(), 65534, 4) == 0;
  const std::string valeur = "gard\xC3\xA9";
  const bool attribut =
      setxattr(cible.c_str(), "user.morvalis", valeur.data(), valeur.size(), 0) == 0;
  ASSERT_EQ(Script(dossier, "\"$M\" lot.ptp lot.ptv"), 0);
  EXPECT_EQ(LireFichier(cible), kLignePtv);
  struct stat etat;
  ASSERT_EQ(stat(cible.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 07777, 0640u);
  if (proprietaire) {
    EXPECT_EQ(etat.st_uid, 65534u);
    EXPECT_EQ(etat.st_gid, 4u);
  }
  if (attribut) {
    // getxattr adds no terminating zero; the cleared buffer supplies it.
    char lu[32] = {};
    EXPECT_EQ(getxattr(cible.c_str(), "user.morvalis", lu, sizeof lu),
              static_cast<ssize_t>(valeur.size()));
    EXPECT_EQ(std::string(lu), valeur);
  }
  // Skipping comes last, so that the checks possible here have already run.
  if (!proprietaire || !attribut)
    GTEST_SKIP() << "owner (needs root) or user attributes not checked here";
}

TEST(SecuriteFichiers, ANewTargetTakesTheModeTheCreationMaskLeaves) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  ASSERT_EQ(Script(dossier, "umask 027 && \"$M\" lot.ptp lot.ptv"), 0);
  struct stat etat;
  ASSERT_EQ(stat(dossier.Chemin("lot.ptv").c_str(), &etat), 0);
  // 0666 without the bits of 027 leaves 0640. A temporary file created as 0600 and merely renamed
  // would fail here.
  EXPECT_EQ(etat.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace morvalis
