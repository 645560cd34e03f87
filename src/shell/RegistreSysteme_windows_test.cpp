// GetKeyValue over Windows' own registry, on a key that the test writes and removes.
#include "shell/RegistreSysteme.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <random>

namespace morvalis {
namespace {

// The root in the 32-bit signed form that GetKeyValue takes: 0x80000001 exceeds the largest int32
// and becomes -2147483647.
constexpr std::int32_t kHkeyCurrentUser = static_cast<std::int32_t>(0x80000001u);

// A key of its own, with a name no other test takes, under HKEY_CURRENT_USER\Software;
// removed with the object.
class CleDeTest {
 public:
  // Failure does not throw: it leaves creee_ false, which a test must check before it writes a
  // value.
  CleDeTest() {
    std::random_device aleas;
    nom_ = "Software\\Morvalis-essai-" + std::to_string(aleas()) + std::to_string(aleas());
    creee_ = RegCreateKeyExA(HKEY_CURRENT_USER, nom_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &cle_, nullptr) == ERROR_SUCCESS;
  }
  // Without a created key there is nothing to close or remove. The handle is closed first, then
  // the key is deleted with the values written under it.
  ~CleDeTest() {
    if (!creee_) return;
    RegCloseKey(cle_);
    RegDeleteTreeA(HKEY_CURRENT_USER, nom_.c_str());
  }
  CleDeTest(const CleDeTest&) = delete;
  CleDeTest& operator=(const CleDeTest&) = delete;

  bool Creee() const { return creee_; }
  const std::string& Nom() const { return nom_; }
  // Stores the bytes exactly as given, with no zero added, so that a case decides for itself
  // whether its text ends with one.
  bool Ecrire(const char* valeur, DWORD type, const std::string& octets) const {
    return RegSetValueExA(cle_, valeur, 0, type, reinterpret_cast<const BYTE*>(octets.data()),
                          static_cast<DWORD>(octets.size())) == ERROR_SUCCESS;
  }

 private:
  std::string nom_;
  HKEY cle_ = nullptr;
  bool creee_ = false;
};

std::string AvecZero(const std::string& texte) { return texte + std::string(1, '\0'); }

TEST(RegistreWindows, GetKeyValueReadsTheValuesTheSystemHolds) {
  CleDeTest cle;
  ASSERT_TRUE(cle.Creee());
  // The lengths sit on both sides of the 1024-byte buffer: 1023 letters and a zero just fit, 1024
  // letters and a zero do not. The number's bytes 78 56 34 12 are read from the last to the first,
  // hence "&h12345678". The binary value is read with success but leaves the text alone.
  const struct {
    const char* valeur;
    DWORD type;
    std::string octets;
    bool lue;
    std::string texte;
  } cas[] = {
      {"texte", REG_SZ, AvecZero("C:\\Outils\\msinfo32.exe"), true, "C:\\Outils\\msinfo32.exe"},
      {"sans zero final", REG_SZ, "C:\\msinfo32.exe", true, "C:\\msinfo32.exe"},
      {"nombre", REG_DWORD, std::string("\x78\x56\x34\x12", 4), true, "&h12345678"},
      {"vide", REG_SZ, "", false, ""},
      {"binaire", REG_BINARY, "\x01\x02", true, "avant"},
      {"tout juste 1024 octets", REG_SZ, AvecZero(std::string(1023, 'x')), true,
       std::string(1023, 'x')},
      {"1025 octets", REG_SZ, AvecZero(std::string(1024, 'x')), false, ""},
  };
  const auto registre = RegistreDuSysteme();
  for (const auto& c : cas) {
    ASSERT_TRUE(cle.Ecrire(c.valeur, c.type, c.octets)) << c.valeur;
    // A text already there tells the outcomes apart: "avant" remains when the type is not
    // converted, and an empty text means a refusal.
    std::string texte = "avant";
    EXPECT_EQ(GetKeyValue(*registre, kHkeyCurrentUser, cle.Nom(), c.valeur, texte), c.lue)
        << c.valeur;
    EXPECT_EQ(texte, c.texte) << c.valeur;
  }
}

TEST(RegistreWindows, AMissingKeyOrValueEmptiesTheText) {
  CleDeTest cle;
  ASSERT_TRUE(cle.Creee());
  ASSERT_TRUE(cle.Ecrire("PATH", REG_SZ, AvecZero("C:\\msinfo32.exe")));
  const auto registre = RegistreDuSysteme();
  // Each case changes one part of the path that works: the key, the value name or the root.
  const struct {
    const char* cas;
    std::int32_t racine;
    std::string cle;
    const char* valeur;
  } cas[] = {
      {"clé absente", kHkeyCurrentUser, cle.Nom() + "\\absente", "PATH"},
      {"valeur absente", kHkeyCurrentUser, cle.Nom(), "MSINFO"},
      {"autre racine", kHkeyLocalMachine, cle.Nom(), "PATH"},
  };
  for (const auto& c : cas) {
    std::string texte = "avant";
    EXPECT_FALSE(GetKeyValue(*registre, c.racine, c.cle, c.valeur, texte)) << c.cas;
    EXPECT_EQ(texte, "") << c.cas;
  }
  // The unchanged path is read last, to show that the failures above came from the changed part
  // and not from a key that was never readable.
  std::string texte;
  EXPECT_TRUE(GetKeyValue(*registre, kHkeyCurrentUser, cle.Nom(), "PATH", texte));
  EXPECT_EQ(texte, "C:\\msinfo32.exe");
}

}  // namespace
}  // namespace morvalis
