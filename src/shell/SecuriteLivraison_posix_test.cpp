// The earlier target and the new one as a hostile or unlucky user meets them at the end of a
// run: a full disk during an in-place rewrite, a target swapped or removed while the run works,
// writes that wait on a reader, inherited access lists, and what killed runs leave behind.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "io/Windows1252.h"
#include "testing/ScriptShell_posix.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::Fichiers;
using test::kLignePtp;
using test::kLignePtv;
using test::LireFichier;
using test::Script;
using test::Sortie;

const std::string kInterrompue = "ERREUR FATALE: La conversion a été interrompue";

std::string Lignes(const std::string& ligne, int nombre) {
  std::string texte;
  for (int i = 0; i < nombre; ++i) texte += ligne;
  return texte;
}

// A file system of the test's own, mounted on a folder of the scratch folder by a shell command
// run there; only root may mount one.
class Montage {
 public:
  Montage(const DossierTemporaire& dossier, const std::string& nom, const std::string& monter)
      : chemin_(dossier.Chemin(nom)) {
    std::filesystem::create_directory(chemin_);
    monte_ = geteuid() == 0 && Script(dossier, monter) == 0;
  }
  ~Montage() {
    if (monte_) umount(chemin_.c_str());
  }
  Montage(const Montage&) = delete;
  Montage& operator=(const Montage&) = delete;
  bool Monte() const { return monte_; }
  std::string Chemin(const std::string& nom) const { return chemin_ + "/" + nom; }

 private:
  std::string chemin_;
  bool monte_ = false;
};

// A small disk, to fill up.
Montage DisquePlein(const DossierTemporaire& dossier, const std::string& taille) {
  return Montage(dossier, "disque", "mount -t tmpfs -o size=" + taille + " tmpfs disque");
}

// An earlier target is rewritten in place when it has other names, or when another user owns it
// in a folder both may write (the run cannot give the new file that owner).
TEST(SecuriteLivraison, AnInPlaceRewriteOnAFullDiskPutsTheEarlierBytesBackOnEveryName) {
  const struct {
    const char* nom;
    bool lienDur;
    const char* utilisateur;  // what runs the program: the shell's own user, or another
  } kCas[] = {
      {"hard-linked", true, ""},
      {"owned by another user", false, "setpriv --reuid=65534 --regid=65534 --clear-groups "},
  };
  for (const auto& cas : kCas) {
    DossierTemporaire dossier;
    const Montage disque = DisquePlein(dossier, "3m");
    if (!disque.Monte()) GTEST_SKIP() << "mounting a small file system needs root";
    ASSERT_EQ(chmod(dossier.Chemin("").c_str(), 0777), 0);
    ASSERT_EQ(chmod(disque.Chemin("").c_str(), 0777), 0);
    // The new target (2 MB) fits beside the earlier one, not over it as well.
    EcrireFichier(dossier.Chemin("s.ptp"), test::SourcePtp(24000));
    const std::string avant = Lignes("EARLIER LINE\r\n", 6000);
    EcrireFichier(disque.Chemin("t.ptv"), avant);
    ASSERT_EQ(chmod(disque.Chemin("t.ptv").c_str(), 0666), 0);
    std::vector<std::string> noms = {"t.ptv"};
    if (cas.lienDur) {
      std::filesystem::create_hard_link(disque.Chemin("t.ptv"), disque.Chemin("t-link.ptv"));
      noms.insert(noms.begin(), "t-link.ptv");
    }
    const std::string lancement = std::string(cas.utilisateur) + "\"$M\" s.ptp disque/t.ptv";
    EXPECT_EQ(Script(dossier, lancement), 1) << cas.nom;
    EXPECT_NE(Sortie(dossier).find("t.ptv ne peut pas être écrit"), std::string::npos) << cas.nom;
    for (const std::string& nom : noms) EXPECT_EQ(LireFichier(disque.Chemin(nom)), avant) << cas.nom;
    EXPECT_EQ(Fichiers(disque.Chemin("")), noms) << cas.nom;
    // With room again, the same run rewrites every name, and the owner stays.
    std::filesystem::remove(dossier.Chemin("s.ptp.log"));
    EcrireFichier(dossier.Chemin("s.ptp"), test::SourcePtp(2000));
    ASSERT_EQ(Script(dossier, lancement), 0) << cas.nom;
    for (const std::string& nom : noms)
      EXPECT_EQ(LireFichier(disque.Chemin(nom)), Lignes(kLignePtv, 2000)) << cas.nom;
    struct stat etat;
    ASSERT_EQ(stat(disque.Chemin("t.ptv").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, 0u) << cas.nom;
    EXPECT_EQ(Fichiers(disque.Chemin("")), noms) << cas.nom;
  }
}

TEST(SecuriteLivraison, OnAFullDiskTheLogKeepsItsLinesAndNamesTheTarget) {
  DossierTemporaire dossier;
  const Montage disque = DisquePlein(dossier, "1m");
  if (!disque.Monte()) GTEST_SKIP() << "mounting a small file system needs root";
  // Source, target and log on one disk; one line in ten refused, so the log holds messages.
  std::string source;
  for (int i = 0; i < 700; ++i) source += Lignes(kLignePtp, 9) + "ligne illisible\r\n";
  EcrireFichier(disque.Chemin("lot.ptp"), source);
  EXPECT_EQ(Script(dossier, "cd disque && \"$M\" lot.ptp lot.ptv"), 1);
  const std::string message =
      "ERREUR FATALE: Le fichier lot.ptv ne peut pas être écrit, l'application va s'arrêter";
  EXPECT_NE(Sortie(dossier).find(message), std::string::npos) << Sortie(dossier);
  const std::vector<std::string> journal = test::LignesDuFichier(disque.Chemin("lot.ptp.log"));
  ASSERT_GT(journal.size(), 8u);
  EXPECT_EQ(journal[2], "Fichier source:");
  EXPECT_EQ(journal[6].substr(0, 18), "LECTURE: ligne 10:");
  EXPECT_EQ(Windows1252VersUtf8(journal.back()), message);
  EXPECT_EQ(Fichiers(disque.Chemin("")), (std::vector<std::string>{"lot.ptp", "lot.ptp.log"}));
}

// The run is held on a FIFO source while the script changes the target's name under it.
TEST(SecuriteLivraison, ATargetSwappedOrRemovedDuringTheRunIsCreatedAsANewFile) {
  const struct {
    const char* nom;
    const char* changement;
  } kCas[] = {
      {"swapped for a link", "rm t.ptv && ln -s ailleurs t.ptv"},
      {"removed", "rm t.ptv"},
  };
  for (const auto& cas : kCas) {
    DossierTemporaire dossier;
    ASSERT_EQ(mkfifo(dossier.Chemin("s.ptp").c_str(), 0600), 0);
    EcrireFichier(dossier.Chemin("ligne"), kLignePtp);
    EcrireFichier(dossier.Chemin("t.ptv"), "ancienne\r\n");
    ASSERT_EQ(chmod(dossier.Chemin("t.ptv").c_str(), 0600), 0);
    EcrireFichier(dossier.Chemin("ailleurs"), "autre\r\n");
    ASSERT_EQ(chmod(dossier.Chemin("ailleurs").c_str(), 0600), 0);
    EXPECT_EQ(Script(dossier, std::string("umask 022; \"$M\" s.ptp t.ptv & p=$!; exec 3>s.ptp; "
                                          "cat ligne >&3; sleep 0.3; ") +
                                  cas.changement + "; exec 3>&-; wait $p"),
              0)
        << cas.nom << ": " << Sortie(dossier);
    struct stat etat;
    ASSERT_EQ(lstat(dossier.Chemin("t.ptv").c_str(), &etat), 0);
    EXPECT_TRUE(S_ISREG(etat.st_mode)) << cas.nom;
    EXPECT_EQ(etat.st_mode & 07777, 0644u) << cas.nom;
    EXPECT_EQ(LireFichier(dossier.Chemin("t.ptv")), kLignePtv) << cas.nom;
    EXPECT_EQ(LireFichier(dossier.Chemin("ailleurs")), "autre\r\n") << cas.nom;
  }
}

// Each run blocks on a write or an open that only a reader can let go, and is asked to stop.
TEST(SecuriteLivraison, ASignalEndsARunWhoseWriteWaits) {
  const struct {
    const char* nom;
    const char* preparation;
    const char* lancement;
  } kCas[] = {
      {"target FIFO without reader", "mkfifo t.ptv", "\"$M\" s.ptp t.ptv"},
      {"target FIFO whose reader sleeps", "mkfifo t.ptv; sleep 20 <t.ptv & lecteur=$!",
       "\"$M\" s.ptp t.ptv"},
      {"log FIFO without reader", "mkfifo s.ptp.log", "\"$M\" s.ptp t.ptv"},
      {"standard output into a pipe whose reader sleeps",
       "mkfifo tuyau; ln -s /dev/stdout o.ptv; sleep 20 <tuyau & lecteur=$!",
       "\"$M\" s.ptp o.ptv >tuyau"},
  };
  for (const auto& cas : kCas) {
    for (const int signal : {SIGINT, SIGTERM}) {
      DossierTemporaire dossier;
      EcrireFichier(dossier.Chemin("s.ptp"), test::SourcePtp(20000));
      // A run that would not end by the signal is killed after a while, with another status.
      const std::string script = std::string(cas.preparation) + "\ntimeout -s KILL 15 " +
                                 cas.lancement + " & p=$!; sleep 0.5; pkill -" +
                                 std::to_string(signal) + " -P $p; wait $p; statut=$?; " +
                                 "kill $lecteur 2>/dev/null; exit $statut";
      const int statut = Script(dossier, script);
      EXPECT_EQ(statut, 128 + signal) << cas.nom << ": " << Sortie(dossier);
      if (std::filesystem::exists(dossier.Chemin("s.ptp.log")) &&
          std::filesystem::is_regular_file(dossier.Chemin("s.ptp.log"))) {
        EXPECT_EQ(Windows1252VersUtf8(test::LignesDuFichier(dossier.Chemin("s.ptp.log")).back()),
                  kInterrompue)
            << cas.nom;
      }
    }
  }
}

TEST(SecuriteLivraison, ANewTargetTakesTheAccessListAnyNewFileTakesInItsFolder) {
  DossierTemporaire dossier;
  std::filesystem::create_directory(dossier.Chemin("equipe"));
  EcrireFichier(dossier.Chemin("equipe/lot.ptp"), kLignePtp);
  if (Script(dossier, "setfacl -d -m u:daemon:rw equipe") != 0)
    GTEST_SKIP() << "no setfacl, or no access lists on this file system";
  ASSERT_EQ(Script(dossier, "umask 022; cd equipe && touch reference && \"$M\" lot.ptp lot.ptv && "
                            "getfacl -c reference >../attendu && getfacl -c lot.ptv >../obtenu"),
            0);
  EXPECT_NE(LireFichier(dossier.Chemin("attendu")).find("user:daemon:rw-"), std::string::npos);
  EXPECT_EQ(LireFichier(dossier.Chemin("obtenu")), LireFichier(dossier.Chemin("attendu")));
}

// A FUSE mount of a folder of ours: a file system without anonymous files, where each run names
// its temporary file.
Montage MontageFuse(const DossierTemporaire& dossier) {
  return Montage(dossier, "fuse", "mkdir dessous && bindfs dessous fuse");
}

TEST(SecuriteLivraison, WhereNoFileIsAnonymousAKilledRunsFileIsSweptAndALiveOnesIsNot) {
  DossierTemporaire dossier;
  const Montage fuse = MontageFuse(dossier);
  if (!fuse.Monte()) GTEST_SKIP() << "needs root and bindfs, for a file system without anonymous files";
  EcrireFichier(fuse.Chemin("lot.ptp"), kLignePtp);
  EcrireFichier(fuse.Chemin("ligne"), kLignePtp);
  ASSERT_EQ(mkfifo(fuse.Chemin("tue.ptp").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(fuse.Chemin("vivant.ptp").c_str(), 0600), 0);
  // A run killed while it waits on its source leaves its temporary file; a second run, held the
  // same way, lives while a third one converts into the folder.
  EXPECT_EQ(Script(dossier, "cd fuse; \"$M\" tue.ptp tue.ptv & p=$!; exec 3>tue.ptp; sleep 0.3; "
                            "kill -9 $p; wait $p; exec 3>&-; ls -a >../apres-mort; "
                            "\"$M\" vivant.ptp vivant.ptv & v=$!; exec 4>vivant.ptp; "
                            "cat ligne >&4; sleep 0.3; \"$M\" lot.ptp lot.ptv || exit 9; "
                            "exec 4>&-; wait $v"),
            0)
      << Sortie(dossier);
  EXPECT_NE(LireFichier(dossier.Chemin("apres-mort")).find(".morvalis-"), std::string::npos);
  EXPECT_EQ(LireFichier(fuse.Chemin("vivant.ptv")), kLignePtv);
  EXPECT_EQ(LireFichier(fuse.Chemin("lot.ptv")), kLignePtv);
  for (const std::string& nom : Fichiers(fuse.Chemin("")))
    EXPECT_FALSE(nom.starts_with(".morvalis-")) << nom;
}

TEST(SecuriteLivraison, TemporaryFilesThatNoRunHoldsAreSwept) {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  for (const char* nom : {".morvalis-abc123.tmp", ".morvalis-tenu00.tmp", ".morvalis-abc123.ancien",
                          ".morvalis-ABC123.tmp", "x.tmp"})
    EcrireFichier(dossier.Chemin(nom), "partiel");
  // A live run's file is held under its lock.
  ASSERT_EQ(Script(dossier, "flock .morvalis-tenu00.tmp sleep 20 & sleep 0.2; \"$M\" lot.ptp "
                            "lot.ptv; statut=$?; kill %1; exit $statut"),
            0);
  EXPECT_EQ(Fichiers(dossier.Chemin("")),
            (std::vector<std::string>{".morvalis-ABC123.tmp", ".morvalis-abc123.ancien",
                                      ".morvalis-tenu00.tmp", "erreurs", "lot.ptp", "lot.ptp.log",
                                      "lot.ptv", "sortie", "x.tmp"}));
}

}  // namespace
}  // namespace morvalis
