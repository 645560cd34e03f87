// Reading registry values as the About box does, on a registry filled by the test.
#include "shell/Registre.h"

#include <gtest/gtest.h>

#include "testing/RegistreDeTest.h"

namespace morvalis {
namespace {

const std::string kCle = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

// Takes its length from the list, so zero bytes are kept; a string built from a plain literal
// would stop at the first one.
std::string Octets(std::initializer_list<unsigned char> octets) {
  return std::string(octets.begin(), octets.end());
}

TEST(GetKeyValue, ValuesByTypeAndLength) {
  // Texts holding a zero byte are given with their length: the 22 characters of the path and its
  // zero make 23. A single final zero is dropped before the type is looked at, so it counts for
  // numbers too: 0F 2A 01 00 loses its last byte, and the remaining three, read backwards, give
  // "&h012A0F", six digits instead of eight.
  const struct {
    const char* cas;
    test::ValeurDeTest valeur;
    bool lue;
    std::string texte;
  } cas[] = {
      {"texte avec son zéro final",
       {kValeurTexte, std::string("C:\\Outils\\msinfo32.exe\0", 23)},
       true,
       "C:\\Outils\\msinfo32.exe"},
      {"texte sans zéro final", {kValeurTexte, "C:\\msinfo32.exe"}, true, "C:\\msinfo32.exe"},
      {"seul le dernier zéro tombe",
       {kValeurTexte, std::string("a\0\0", 3)},
       true,
       std::string("a\0", 2)},
      {"octets Windows-1252 gardés", {kValeurTexte, "D:\\Syst\xE8me"}, true, "D:\\Syst\xE8me"},
      {"nombre de 32 bits",
       {kValeurNombre32, Octets({0x78, 0x56, 0x34, 0x12})},
       true,
       "&h12345678"},
      {"nombre dont l'octet fort est nul",
       {kValeurNombre32, Octets({0x0F, 0x2A, 0x01, 0x00})},
       true,
       "&h012A0F"},
      {"autre type: texte inchangé", {3, "binaire"}, true, "avant"},
      {"longueur 0", {kValeurTexte, ""}, false, ""},
      {"tout juste 1024 octets",
       {kValeurTexte, std::string(1024, 'x')},
       true,
       std::string(1024, 'x')},
      {"1025 octets", {kValeurTexte, std::string(1025, 'x')}, false, ""},
  };
  for (const auto& c : cas) {
    // A new registry for each case, so that the count of open keys and the last access seen belong
    // to this call alone.
    test::RegistreDeTest registre;
    registre.cles[kCle]["PATH"] = c.valeur;
    std::string texte = "avant";
    EXPECT_EQ(GetKeyValue(registre, kHkeyLocalMachine, kCle, "PATH", texte), c.lue) << c.cas;
    EXPECT_EQ(texte, c.texte) << c.cas;
    // The key must be closed on the refusals too: the empty value and the one of 1025 bytes are
    // turned down after the key was opened.
    EXPECT_EQ(registre.clesOuvertes, 0) << c.cas;
    EXPECT_EQ(registre.dernierAcces, kAccesCleRegistre) << c.cas;
  }
}

TEST(GetKeyValue, MissingKeyValueOrRootEmptiesTheText) {
  test::RegistreDeTest registre;
  registre.cles[kCle]["PATH"] = {kValeurTexte, "C:\\msinfo32.exe"};
  // The first and third cases fail when the key is opened, the second when its value is read; all
  // three must empty the text.
  const struct {
    const char* cas;
    std::int32_t racine;
    std::string cle;
    std::string valeur;
  } cas[] = {
      {"clé absente", kHkeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"},
      {"valeur absente", kHkeyLocalMachine, kCle, "MSINFO"},
      {"autre racine", static_cast<std::int32_t>(0x80000001u), kCle, "PATH"},
  };
  for (const auto& c : cas) {
    std::string texte = "avant";
    EXPECT_FALSE(GetKeyValue(registre, c.racine, c.cle, c.valeur, texte)) << c.cas;
    EXPECT_EQ(texte, "") << c.cas;
    // Zero has two causes here: no key was opened, or the key was closed after its value was not
    // found.
    EXPECT_EQ(registre.clesOuvertes, 0) << c.cas;
  }
}

// The opening fails at once, and that first exit must already empty the text.
TEST(GetKeyValue, NoRegistryOnThisSystem) {
  RegistreAbsent registre;
  std::string texte = "avant";
  EXPECT_FALSE(GetKeyValue(registre, kHkeyLocalMachine, kCle, "PATH", texte));
  EXPECT_EQ(texte, "");
}

}  // namespace
}  // namespace morvalis
