// The safe save on Windows: a private hidden file, put in place by ReplaceFileW or MoveFileExW.
#include "io/SystemeFichiersSysteme.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <sddl.h>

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

// The hidden files of the folder: the replacements being written.
std::vector<std::string> Caches(const DossierTemporaire& dossier) {
  std::vector<std::string> noms;
  WIN32_FIND_DATAW trouve;
  const HANDLE recherche =
      FindFirstFileW(Large(dossier.Chemin(".morvalis-*.tmp")).c_str(), &trouve);
  if (recherche == INVALID_HANDLE_VALUE) return noms;
  do {
    if (trouve.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN)
      noms.push_back(DepuisTexteLarge(trouve.cFileName));
  } while (FindNextFileW(recherche, &trouve));
  FindClose(recherche);
  return noms;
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

}  // namespace
}  // namespace morvalis
