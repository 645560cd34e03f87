// The resources of morvalis.exe, read back from the built file as the system reads them: its
// version information, its icon and its manifest.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"
#include "shell/Version.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

// Resource types, by number: the names of <windows.h> are those of the narrow functions here.
constexpr WORD kTypeIcone = 3;
// A group holds no picture itself: it lists the sizes and gives the number of the icon resource
// that holds each picture.
constexpr WORD kTypeGroupeIcones = 14;
constexpr WORD kTypeManifeste = 24;

// Returned by value: where a call is followed by c_str(), the text lives until the end of the
// whole expression, long enough for the system function that receives it.
std::wstring Programme() { return CheminSysteme(MORVALIS_EXECUTABLE).native(); }

std::string VersionDuProjet() {
  return std::to_string(kVersionMajeure) + "." + std::to_string(kVersionMineure) + "." +
         std::to_string(kVersionRevision);
}

// The program's version information, whole.
class InformationsVersion {
 public:
  // The block is read in two steps, its size and then its bytes. A size of 0 means there is none:
  // the second call is skipped and lue_ stays false.
  InformationsVersion() {
    DWORD inutile = 0;
    const DWORD taille = GetFileVersionInfoSizeW(Programme().c_str(), &inutile);
    octets_.resize(taille);
    lue_ = taille > 0 && GetFileVersionInfoW(Programme().c_str(), 0, taille, octets_.data());
  }
  bool Lue() const { return lue_; }

  // The pointer leads into octets_, so it is good for as long as this object lives. The path "\\"
  // names the root of the block, where the fixed part is.
  const VS_FIXEDFILEINFO* Fixe() {
    void* valeur = nullptr;
    UINT taille = 0;
    // The size is checked before the cast, so that a shorter block is not read as a whole
    // structure.
    if (!VerQueryValueW(octets_.data(), L"\\", &valeur, &taille) ||
        taille < sizeof(VS_FIXEDFILEINFO))
      return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(valeur);
  }

  // A text of the French block, in UTF-8; empty when it is not there.
  std::string Texte(const wchar_t* nom) {
    void* valeur = nullptr;
    UINT taille = 0;
    // The block's name is the language in four hexadecimal digits, followed by the code page in
    // four more.
    const std::wstring chemin = std::wstring(L"\\StringFileInfo\\040C04B0\\") + nom;
    if (!VerQueryValueW(octets_.data(), chemin.c_str(), &valeur, &taille) || taille == 0)
      return {};
    // For a text, the system counts characters with the final zero included, hence the one taken
    // off. The test for 0 above keeps this unsigned subtraction from wrapping round.
    return DepuisTexteLarge(std::wstring(static_cast<const wchar_t*>(valeur), taille - 1));
  }

 private:
  std::vector<char> octets_;
  bool lue_ = false;
};

TEST(RessourcesProgramme, VersionInformationIsTheProjects) {
  InformationsVersion informations;
  ASSERT_TRUE(informations.Lue());
  const VS_FIXEDFILEINFO* fixe = informations.Fixe();
  ASSERT_NE(fixe, nullptr);
  // The fixed part carries a constant signature: finding it shows that the pointer leads to such a
  // structure.
  EXPECT_EQ(fixe->dwSignature, 0xFEEF04BDu);
  // MAKELONG takes the low word first. Version 0.5.5 gives 0x00000005 here, major number in the
  // high word, and 0x00050000 below, where the revision is in the high word and the fourth number
  // is 0.
  const DWORD haut = MAKELONG(kVersionMineure, kVersionMajeure);
  const DWORD bas = MAKELONG(0, kVersionRevision);
  EXPECT_EQ(fixe->dwFileVersionMS, haut);
  EXPECT_EQ(fixe->dwFileVersionLS, bas);
  EXPECT_EQ(fixe->dwProductVersionMS, haut);
  EXPECT_EQ(fixe->dwProductVersionLS, bas);
  EXPECT_EQ(fixe->dwFileType, static_cast<DWORD>(VFT_APP));

  EXPECT_EQ(informations.Texte(L"ProductName"), kTitreProgramme);
  EXPECT_EQ(informations.Texte(L"ProductVersion"), VersionDuProjet());
  EXPECT_EQ(informations.Texte(L"FileVersion"), VersionDuProjet());
  EXPECT_EQ(informations.Texte(L"OriginalFilename"), "morvalis.exe");
  EXPECT_EQ(informations.Texte(L"FileDescription"),
            "Conversion des fichiers de points de la mensuration officielle");
  // The copyright line of the licence.
  const std::string licence = test::LireFichier(MORVALIS_SOURCES_DIR "/LICENSE");
  const std::string copyright = informations.Texte(L"LegalCopyright");
  EXPECT_EQ(copyright.rfind("Copyright (c) ", 0), 0u) << copyright;
  // The line ends on both sides ask for a whole line of the licence, not a part of one.
  EXPECT_NE(licence.find("\n" + copyright + "\n"), std::string::npos) << copyright;
}

// The program opened as data, without running any of its code.
class Ressources {
 public:
  // A failed load leaves a null module; the tests check Ouvertes() before they read anything.
  Ressources()
      : module_(LoadLibraryExW(Programme().c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)) {}
  // Frees the module, after which the handle given by Module() must no longer be used.
  ~Ressources() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  Ressources(const Ressources&) = delete;
  Ressources& operator=(const Ressources&) = delete;
  bool Ouvertes() const { return module_ != nullptr; }
  HMODULE Module() const { return module_; }

  // Gives a copy of the bytes, which can outlive the module; a resource that is missing or cannot
  // be loaded gives an empty text. The handle from LoadResource needs no release of its own, its
  // memory being part of the module.
  std::string Octets(const wchar_t* type, const wchar_t* nom) const {
    HRSRC ressource = FindResourceW(module_, nom, type);
    if (ressource == nullptr) return {};
    HGLOBAL chargee = LoadResource(module_, ressource);
    const char* debut = static_cast<const char*>(LockResource(chargee));
    if (debut == nullptr) return {};
    return std::string(debut, SizeofResource(module_, ressource));
  }

 private:
  HMODULE module_;
};

// One entry of an icon group in the resources (GRPICONDIRENTRY).
#pragma pack(push, 2)
struct EntreeGroupeIcones {
  // The fields take 14 bytes. Without the packing to 2, the structure would be padded to 16 for
  // its DWORD, and each entry after the first would be read from the wrong place.
  BYTE largeur;
  BYTE hauteur;
  BYTE couleurs;
  BYTE reserve;
  WORD plans;
  WORD bits;
  DWORD taille;
  // The number of the icon resource that holds this entry's picture.
  WORD identifiant;
};
#pragma pack(pop)

TEST(RessourcesProgramme, TheIconIsTheProgramsPicturesInEverySize) {
  Ressources ressources;
  ASSERT_TRUE(ressources.Ouvertes());
  const std::string groupe = ressources.Octets(MAKEINTRESOURCEW(kTypeGroupeIcones), MAKEINTRESOURCEW(1));
  // The group starts with three 16-bit words, the last being the number of entries; this makes
  // sure bytes 4 and 5 exist before they are read.
  ASSERT_GE(groupe.size(), 6u);
  // Least significant byte first. The casts to unsigned char keep a byte of 0x80 or more from
  // turning negative and spoiling the sum.
  const auto nombre = static_cast<std::size_t>(static_cast<unsigned char>(groupe[4]) |
                                               static_cast<unsigned char>(groupe[5]) << 8);
  // Eight entries, for example, need 6 + 8 * 14 = 118 bytes. An exact match also keeps the copies
  // in the loop within the text.
  ASSERT_EQ(groupe.size(), 6 + nombre * sizeof(EntreeGroupeIcones));
  // The expected sizes are numbers separated by blanks. Their order counts, since entry i of the
  // group is compared with number i.
  std::istringstream tailles(MORVALIS_TAILLES_ICONE);
  std::vector<int> attendues{std::istream_iterator<int>(tailles), std::istream_iterator<int>()};
  ASSERT_EQ(nombre, attendues.size());
  for (std::size_t i = 0; i < nombre; ++i) {
    EntreeGroupeIcones entree;
    // Copied rather than read in place: entries start at 6, 20, 34 and so on, which does not give
    // their DWORD its natural alignment.
    std::memcpy(&entree, groupe.data() + 6 + i * sizeof entree, sizeof entree);
    // One byte cannot hold 256, and the icon format writes it as 0.
    const int taille = entree.largeur == 0 ? 256 : entree.largeur;
    EXPECT_EQ(taille, attendues[i]);
    const std::string dessin = ressources.Octets(MAKEINTRESOURCEW(kTypeIcone),
                                                  MAKEINTRESOURCEW(entree.identifiant));
    // The resource must hold the PNG file of that size byte for byte.
    const std::string rendu =
        test::LireFichier(std::string(MORVALIS_ICONES_DIR) + "/" + std::to_string(taille) + "x" +
                          std::to_string(taille) + "/apps/ch.morvalis.Morvalis.png");
    EXPECT_EQ(dessin.size(), entree.taille) << taille;
    EXPECT_TRUE(dessin == rendu) << "the " << taille << " pixel icon is not the rendering";
  }
  // The system makes icons of it, in the sizes that it asks for.
  for (const int taille : {16, 32, 48}) {
    // Loaded without the shared flag, so the icon belongs to the test, which destroys it below.
    const auto icone = static_cast<HICON>(
        LoadImageW(ressources.Module(), MAKEINTRESOURCEW(1), IMAGE_ICON, taille, taille, 0));
    ASSERT_NE(icone, nullptr) << taille;
    ICONINFO informations{};
    BITMAP image{};
    // GetIconInfo creates two new bitmaps, the colours and the mask. They belong to the caller and
    // must be deleted apart from the icon.
    ASSERT_TRUE(GetIconInfo(icone, &informations)) << taille;
    EXPECT_TRUE(GetObjectW(informations.hbmColor, sizeof image, &image)) << taille;
    EXPECT_EQ(image.bmWidth, taille);
    EXPECT_EQ(image.bmHeight, taille);
    DeleteObject(informations.hbmColor);
    DeleteObject(informations.hbmMask);
    DestroyIcon(icone);
  }
}

TEST(RessourcesProgramme, TheManifestAsksForNoElevationLongNamesAndUtf8) {
  Ressources ressources;
  ASSERT_TRUE(ressources.Ouvertes());
  // Number 1 is where the system looks for the manifest of an executable when it starts a process.
  const std::string manifeste = ressources.Octets(MAKEINTRESOURCEW(kTypeManifeste), MAKEINTRESOURCEW(1));
  ASSERT_FALSE(manifeste.empty());
  // The elements are sought as literal text, so a change of spacing or of attribute order in the
  // manifest fails the test even if its meaning is the same.
  for (const char* attendu :
       {"<requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>",
        "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
        "true</longPathAware>",
        "<activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">"
        "UTF-8</activeCodePage>"})
    EXPECT_NE(manifeste.find(attendu), std::string::npos) << attendu;
  // A manifest version has four numbers: the project's three are completed by ".0", as 0.5.5
  // becomes 0.5.5.0.
  EXPECT_NE(manifeste.find("version=\"" + VersionDuProjet() + ".0\""), std::string::npos);
}

}  // namespace
}  // namespace morvalis
