// The safe save on Windows: a private hidden file, put in place by ReplaceFileW or MoveFileExW.
#include "io/SystemeFichiersSysteme.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <sddl.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "io/TexteLarge_windows.h"
#include "io/UtilitairesFichiers.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;
using test::EcrireFichier;
using test::LireFichier;

std::wstring Large(const std::string& nom) { return CheminSysteme(nom).native(); }

DWORD Attributs(const std::string& nom) { return GetFileAttributesW(Large(nom).c_str()); }

// The access list of a file, as text; empty when it cannot be read.
std::wstring ListeAcces(const std::string& nom) {
  DWORD taille = 0;
  GetFileSecurityW(Large(nom).c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &taille);
  std::vector<char> descripteur(taille);
  wchar_t* texte = nullptr;
  if (taille == 0 ||
      !GetFileSecurityW(Large(nom).c_str(), DACL_SECURITY_INFORMATION, descripteur.data(), taille,
                        &taille) ||
      !ConvertSecurityDescriptorToStringSecurityDescriptorW(
          descripteur.data(), SDDL_REVISION_1, DACL_SECURITY_INFORMATION, &texte, nullptr))
    return {};
  std::wstring liste = texte;
  LocalFree(texte);
  return liste;
}

bool DonnerListeAcces(const std::string& nom, const wchar_t* sddl) {
  PSECURITY_DESCRIPTOR descripteur = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &descripteur,
                                                            nullptr))
    return false;
  const bool donnee =
      SetFileSecurityW(Large(nom).c_str(), DACL_SECURITY_INFORMATION, descripteur) != 0;
  LocalFree(descripteur);
  return donnee;
}

// The hidden files of the folder that `motif` matches: by default the replacements being written.
std::vector<std::string> Caches(const DossierTemporaire& dossier,
                                const std::string& motif = ".morvalis-*.tmp") {
  std::vector<std::string> noms;
  WIN32_FIND_DATAW trouve;
  const HANDLE recherche = FindFirstFileW(Large(dossier.Chemin(motif)).c_str(), &trouve);
  if (recherche == INVALID_HANDLE_VALUE) return noms;
  do {
    if (trouve.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)
      noms.push_back(DepuisTexteLarge(trouve.cFileName));
  } while (FindNextFileW(recherche, &trouve));
  FindClose(recherche);
  return noms;
}

// The earlier bytes kept beside a target rewritten in place.
std::vector<std::string> CopiesAnciennes(const DossierTemporaire& dossier) {
  return Caches(dossier, ".morvalis-*.ancien");
}

bool Remplacer(const std::string& nom, const std::string& ligne) {
  SystemeFichiersSysteme systeme;
  FluxEcriture flux;
  return CreerFichierTexteParRemplacement(systeme, flux, nom, {}) && flux.WriteLine(ligne) &&
         FermerFichierTexte(flux);
}

TEST(RemplacementWindows, TheFileBeingWrittenIsHiddenAndSharedWithNoOne) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptv");
  FluxEcriture flux;
  ASSERT_TRUE(CreerFichierTexteParRemplacement(systeme, flux, nom, {}));
  EXPECT_TRUE(flux.WriteLine("nouveau"));
  EXPECT_TRUE(flux.Vider());
  const auto caches = Caches(dossier);
  ASSERT_EQ(caches.size(), 1u);
  const HANDLE autre =
      CreateFileW(Large(dossier.Chemin(caches[0])).c_str(), GENERIC_READ,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  0, nullptr);
  EXPECT_EQ(autre, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  if (autre != INVALID_HANDLE_VALUE) CloseHandle(autre);
  ASSERT_TRUE(FermerFichierTexte(flux));
  // In its place, a new file shows as any other.
  EXPECT_EQ(LireFichier(nom), "nouveau\r\n");
  EXPECT_EQ(Attributs(nom) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_TRUE(Caches(dossier).empty());
}

TEST(RemplacementWindows, AnEarlierTargetKeepsItsMarksAndItsAccessList) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("lot.ptv");
  EcrireFichier(nom, "ancien\r\n");
  // Everyone may read it, no one more; the list no longer follows the folder's.
  ASSERT_TRUE(DonnerListeAcces(nom, L"D:P(A;;FR;;;WD)"));
  const std::wstring liste = ListeAcces(nom);
  ASSERT_TRUE(SetFileAttributesW(Large(nom).c_str(),
                                 FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM));
  constexpr DWORD kMarques =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_HIDDEN;
  const DWORD marques = Attributs(nom) & kMarques;
  ASSERT_NE(marques & FILE_ATTRIBUTE_READONLY, 0u);
  ASSERT_TRUE(Remplacer(nom, "nouveau"));
  EXPECT_EQ(LireFichier(nom), "nouveau\r\n");
  EXPECT_EQ(Attributs(nom) & kMarques, marques);
  EXPECT_EQ(ListeAcces(nom), liste);
  EXPECT_TRUE(Caches(dossier).empty());
  SetFileAttributesW(Large(nom).c_str(), FILE_ATTRIBUTE_NORMAL);  // so that the folder goes
}

TEST(RemplacementWindows, AHardLinkedTargetIsRewrittenInPlace) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptv");
  const auto autreNom = dossier.Chemin("autre.ptv");
  EcrireFichier(nom, "ancien contenu, plus long\r\n");
  ASSERT_TRUE(CreateHardLinkW(Large(autreNom).c_str(), Large(nom).c_str(), nullptr));
  const auto avant = IdentiteDuNom(systeme, nom);
  ASSERT_TRUE(Remplacer(nom, "nouveau"));
  EXPECT_EQ(LireFichier(nom), "nouveau\r\n");
  EXPECT_EQ(LireFichier(autreNom), "nouveau\r\n");  // the other name sees it: one file still
  EXPECT_EQ(IdentiteDuNom(systeme, nom), avant);
  EXPECT_TRUE(Caches(dossier).empty());
  EXPECT_TRUE(CopiesAnciennes(dossier).empty());
}

TEST(RemplacementWindows, ATargetThatAnotherProgramHoldsStaysWholeAndNothingRemains) {
  DossierTemporaire dossier;
  const auto nom = dossier.Chemin("lot.ptv");
  EcrireFichier(nom, "ancien\r\n");
  // As an editor holds a file: readable by others, never removed or renamed meanwhile.
  const HANDLE tenu = CreateFileW(Large(nom).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(tenu, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(Remplacer(nom, "nouveau"));
  CloseHandle(tenu);
  EXPECT_EQ(LireFichier(nom), "ancien\r\n");
  EXPECT_TRUE(Caches(dossier).empty());
}

// A name resolved as a run resolves its target, its folder closed with the object.
class Resolu {
 public:
  Resolu(SystemeFichiersSysteme& systeme, const std::string& nom) : systeme_(systeme) {
    resolu_ = systeme.Resoudre(nom, emplacement);
  }
  ~Resolu() { systeme_.Fermer(emplacement.dossier); }
  Resolu(const Resolu&) = delete;
  Resolu& operator=(const Resolu&) = delete;
  explicit operator bool() const { return resolu_; }

  Emplacement emplacement;

 private:
  SystemeFichiersSysteme& systeme_;
  bool resolu_ = false;
};

// A handle of the test's own, closed with the object.
class Ouvert {
 public:
  Ouvert(const std::string& nom, DWORD acces, DWORD partage)
      : poignee_(
            CreateFileW(Large(nom).c_str(), acces, partage, nullptr, OPEN_EXISTING, 0, nullptr)) {}
  ~Ouvert() { Fermer(); }
  Ouvert(const Ouvert&) = delete;
  Ouvert& operator=(const Ouvert&) = delete;
  HANDLE Handle() const { return poignee_; }
  Poignee P() const { return reinterpret_cast<Poignee>(poignee_); }
  bool Valide() const { return poignee_ != INVALID_HANDLE_VALUE; }
  void Fermer() {
    if (Valide()) CloseHandle(std::exchange(poignee_, INVALID_HANDLE_VALUE));
  }

 private:
  HANDLE poignee_;
};

constexpr DWORD kLectureEcriture = FILE_SHARE_READ | FILE_SHARE_WRITE;
constexpr std::size_t kMo = std::size_t{1} << 20;

// `taille` bytes of one line over and over, so that a block of other bytes shows.
std::string Repete(const std::string& ligne, std::size_t taille) {
  std::string octets;
  while (octets.size() < taille) octets += ligne;
  octets.resize(taille);
  return octets;
}

// A target of two names, and new bytes for it in a file of the test's own. Both are several
// megabytes, so that a copy made by blocks can fail midway, on a lock beyond its first blocks.
struct RecopieEnPlace {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  std::string nom = dossier.Chemin("lot.ptv");
  std::string lien = dossier.Chemin("autre.ptv");
  std::string source = dossier.Chemin("nouveau.bin");
  std::string ancien = Repete("ancien\r\n", 3 * kMo + 5);
  std::string nouveau = Repete("nouveau\r\n", 4 * kMo + 7);

  RecopieEnPlace() {
    EcrireFichier(nom, ancien);
    EcrireFichier(source, nouveau);
    CreateHardLinkW(Large(lien).c_str(), Large(nom).c_str(), nullptr);
  }
  // The new bytes go through a handle that may do only `acces`.
  bool Recopier(DWORD acces = GENERIC_READ) {
    const Resolu cible(systeme, nom);
    const Ouvert temporaire(source, acces, kLectureEcriture);
    return cible && temporaire.Valide() &&
           systeme.RecopierEnPlace(temporaire.P(), cible.emplacement);
  }
  // Compared whole: a failure prints no megabytes.
  void AttendreSurLesDeuxNoms(const std::string& octets) const {
    EXPECT_TRUE(LireFichier(nom) == octets);
    EXPECT_TRUE(LireFichier(lien) == octets);
  }
};

TEST(RecopieEnPlaceWindows, TheNewBytesReachEveryNameAndNoCopyRemains) {
  RecopieEnPlace r;
  ASSERT_EQ(LireFichier(r.lien), r.ancien);
  const auto avant = IdentiteDuNom(r.systeme, r.nom);
  ASSERT_TRUE(r.Recopier());
  r.AttendreSurLesDeuxNoms(r.nouveau);
  EXPECT_EQ(IdentiteDuNom(r.systeme, r.nom), avant);
  EXPECT_TRUE(CopiesAnciennes(r.dossier).empty());
}

TEST(RecopieEnPlaceWindows, ShorterBytesCutTheEarlierFileWhereTheyEnd) {
  RecopieEnPlace r;
  r.nouveau = "court\r\n";
  EcrireFichier(r.source, r.nouveau);
  ASSERT_TRUE(r.Recopier());
  r.AttendreSurLesDeuxNoms(r.nouveau);
}

TEST(RecopieEnPlaceWindows, NewBytesThatCannotBeReadLeaveEveryNameAsItWas) {
  RecopieEnPlace r;
  EXPECT_FALSE(r.Recopier(GENERIC_WRITE));
  r.AttendreSurLesDeuxNoms(r.ancien);
  EXPECT_TRUE(CopiesAnciennes(r.dossier).empty());
}

TEST(RecopieEnPlaceWindows, AnEarlierFileThatCannotBeReadIsNotWritten) {
  RecopieEnPlace r;
  // Another program may write it, but lets no one read it: its bytes could not be kept.
  Ouvert autre(r.nom, GENERIC_WRITE, FILE_SHARE_WRITE);
  ASSERT_TRUE(autre.Valide());
  EXPECT_FALSE(r.Recopier());
  autre.Fermer();
  r.AttendreSurLesDeuxNoms(r.ancien);
  EXPECT_TRUE(CopiesAnciennes(r.dossier).empty());
}

TEST(RecopieEnPlaceWindows, AnotherFilePutAtTheNameIsNotWritten) {
  RecopieEnPlace r;
  const Resolu cible(r.systeme, r.nom);
  ASSERT_TRUE(cible);
  // Made beside while the earlier file still exists, so that it cannot get its number.
  const auto autre = r.dossier.Chemin("autre.bin");
  EcrireFichier(autre, "autre\r\n");
  ASSERT_TRUE(MoveFileExW(Large(autre).c_str(), Large(r.nom).c_str(), MOVEFILE_REPLACE_EXISTING));
  const Ouvert temporaire(r.source, GENERIC_READ, kLectureEcriture);
  ASSERT_TRUE(temporaire.Valide());
  EXPECT_FALSE(r.systeme.RecopierEnPlace(temporaire.P(), cible.emplacement));
  EXPECT_EQ(LireFichier(r.nom), "autre\r\n");
  EXPECT_TRUE(LireFichier(r.lien) == r.ancien);
  EXPECT_TRUE(CopiesAnciennes(r.dossier).empty());
}

// Whether a byte that one handle locks is refused to another, as Windows refuses it.
bool VerrousAppliques(const DossierTemporaire& dossier) {
  const auto nom = dossier.Chemin("verrou.bin");
  EcrireFichier(nom, "x");
  Ouvert tenant(nom, GENERIC_READ, kLectureEcriture);
  const Ouvert autre(nom, GENERIC_READ, kLectureEcriture);
  OVERLAPPED debut{};
  char octet = 0;
  DWORD lus = 0;
  const bool applique = tenant.Valide() && autre.Valide() &&
                        LockFileEx(tenant.Handle(), LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &debut) &&
                        !ReadFile(autre.Handle(), &octet, 1, &lus, nullptr);
  tenant.Fermer();
  DeleteFileW(Large(nom).c_str());
  return applique;
}

// Whatever step fails midway, every name holds the earlier bytes; only bytes that could not be
// put back leave their copy, which then holds them whole.
TEST(RecopieEnPlaceWindows, AFailureMidwayPutsTheEarlierBytesBackOnEveryName) {
  struct Cas {
    const char* nom;
    bool surCible;  // the lock is on the earlier file, else on the new bytes
    bool exclusif;  // a shared lock lets every handle read, and none write
    bool copieGardee;
  };
  const Cas cas[] = {
      {"new bytes unreadable midway", false, true, false},
      {"earlier bytes unreadable midway: no copy", true, true, false},
      {"earlier bytes not writable back", true, false, true},
  };
  if (!VerrousAppliques(DossierTemporaire()))
    GTEST_SKIP() << "this system lets any handle past another's lock: nothing fails midway";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    RecopieEnPlace r;
    Ouvert verrou(c.surCible ? r.nom : r.source, GENERIC_READ, kLectureEcriture);
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(2 * kMo + 1);
    ASSERT_TRUE(
        verrou.Valide() &&
        LockFileEx(verrou.Handle(), c.exclusif ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, 1, 0, &position));
    EXPECT_FALSE(r.Recopier());
    verrou.Fermer();
    r.AttendreSurLesDeuxNoms(r.ancien);
    const auto copies = CopiesAnciennes(r.dossier);
    ASSERT_EQ(copies.size(), c.copieGardee ? 1u : 0u);
    if (c.copieGardee) {
      EXPECT_TRUE(LireFichier(r.dossier.Chemin(copies[0])) == r.ancien);
    }
  }
}

// The replacement takes nothing from a file that is not the earlier one, and the name all the
// same.
TEST(NomLibereWindows, TheReplacementGetsWhatANewFileGets) {
  struct Cas {
    const char* nom;
    bool autreMisALaPlace;  // else the earlier file is only removed
  };
  for (const Cas& c : {Cas{"removed", false}, Cas{"another file put in its place", true}}) {
    SCOPED_TRACE(c.nom);
    DossierTemporaire dossier;
    SystemeFichiersSysteme systeme;
    const auto nom = dossier.Chemin("lot.ptv");
    EcrireFichier(nom, "ancien\r\n");
    const Resolu cible(systeme, nom);
    ASSERT_TRUE(cible);
    ASSERT_EQ(cible.emplacement.genre, GenreFichier::Regulier);
    std::string nomTemporaire;
    Poignee temporaire = systeme.CreerTemporaire(cible.emplacement, nomTemporaire);
    ASSERT_NE(temporaire, kSansPoignee);
    ASSERT_TRUE(systeme.Ecrire(temporaire, "nouveau\r\n", 9));
    if (c.autreMisALaPlace) {
      const auto autre = dossier.Chemin("autre.bin");
      EcrireFichier(autre, "autre\r\n");
      ASSERT_TRUE(SetFileAttributesW(Large(autre).c_str(), FILE_ATTRIBUTE_SYSTEM));
      ASSERT_TRUE(MoveFileExW(Large(autre).c_str(), Large(nom).c_str(), MOVEFILE_REPLACE_EXISTING));
    } else {
      ASSERT_TRUE(DeleteFileW(Large(nom).c_str()));
    }
    EXPECT_EQ(systeme.CopierAttributs(cible.emplacement, temporaire), CopieAttributs::NomLibere);
    ASSERT_TRUE(systeme.MettreEnPlace(temporaire, nomTemporaire, cible.emplacement));
    EXPECT_EQ(temporaire, kSansPoignee);
    EXPECT_EQ(LireFichier(nom), "nouveau\r\n");
    EXPECT_EQ(Attributs(nom) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM), 0u);
    EXPECT_TRUE(Caches(dossier).empty());
  }
}

TEST(BalayageWindows, OnlyOurStaleTemporaryFilesGo) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const std::string perdu = ".morvalis-abcdef.tmp";
  const std::string tenu = ".morvalis-tenu00.tmp";
  const std::string gardes[] = {tenu, ".morvalis-abcdef.ancien", "x.tmp", ".morvalis-abcdefg.tmp",
                                ".morvalis-abc.tmp"};
  for (const auto& nom : gardes) EcrireFichier(dossier.Chemin(nom), "garde");
  EcrireFichier(dossier.Chemin(perdu), "perdu");
  // As a live run holds its file: shared with no one.
  const Ouvert vivant(dossier.Chemin(tenu), GENERIC_READ | GENERIC_WRITE, 0);
  ASSERT_TRUE(vivant.Valide());
  const Resolu cible(systeme, dossier.Chemin("lot.ptv"));
  ASSERT_TRUE(cible);
  systeme.BalayerTemporaires(cible.emplacement);
  EXPECT_EQ(Attributs(dossier.Chemin(perdu)), INVALID_FILE_ATTRIBUTES);
  for (const auto& nom : gardes)
    EXPECT_NE(Attributs(dossier.Chemin(nom)), INVALID_FILE_ATTRIBUTES) << nom;
}

// The current folder, put back with the object.
class DossierCourant {
 public:
  explicit DossierCourant(const std::string& nom) : avant_(std::filesystem::current_path()) {
    std::filesystem::current_path(CheminSysteme(nom));
  }
  ~DossierCourant() { std::filesystem::current_path(avant_); }
  DossierCourant(const DossierCourant&) = delete;
  DossierCourant& operator=(const DossierCourant&) = delete;

 private:
  std::filesystem::path avant_;
};

TEST(BalayageWindows, ADeviceSweepsNoFolder) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto perdu = dossier.Chemin(".morvalis-abcdef.tmp");
  EcrireFichier(perdu, "perdu");
  const DossierCourant courant(dossier.Chemin(""));
  const Resolu appareil(systeme, "NUL");
  ASSERT_TRUE(appareil);
  ASSERT_EQ(appareil.emplacement.dossier, kSansPoignee);
  systeme.BalayerTemporaires(appareil.emplacement);
  EXPECT_NE(Attributs(perdu), INVALID_FILE_ATTRIBUTES);
}

TEST(SynchronisationDossierWindows, AFolderAndADeviceAnswerTrue) {
  DossierTemporaire dossier;
  SystemeFichiersSysteme systeme;
  const auto nom = dossier.Chemin("lot.ptv");
  ASSERT_TRUE(Remplacer(nom, "nouveau"));
  for (const std::string& cas : {nom, std::string("NUL")}) {
    SCOPED_TRACE(cas);
    const Resolu cible(systeme, cas);
    EXPECT_TRUE(cible && systeme.SynchroniserDossier(cible.emplacement));
  }
  EXPECT_EQ(LireFichier(nom), "nouveau\r\n");
}

// A stop shows as 0, Windows having no signal numbers, and goes on showing once asked.
TEST(InterruptionWindows, OnlyASetEventIsAStop) {
  struct Cas {
    const char* nom;
    bool evenement;
    bool signale;
  };
  const Cas cas[] = {
      {"no event", false, false}, {"event not set", true, false}, {"event set", true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const HANDLE evenement = CreateEventW(nullptr, TRUE, c.signale, nullptr);
    ASSERT_NE(evenement, nullptr);
    SystemeFichiersSysteme systeme(c.evenement ? reinterpret_cast<Poignee>(evenement)
                                               : kSansPoignee);
    const std::optional<int> attendue = c.signale ? std::optional<int>(0) : std::nullopt;
    EXPECT_EQ(systeme.Interruption(), attendue);
    EXPECT_EQ(systeme.Interruption(), attendue);
    CloseHandle(evenement);
  }
}

}  // namespace
}  // namespace morvalis
