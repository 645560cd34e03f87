// Standard output and the log's clock on Windows.
#include "shell/ServicesSysteme.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <regex>

#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

TEST(ConsoleSysteme, ARedirectedStreamGetsTheBytesInBinaryMode) {
  test::DossierTemporaire dossier;
  const std::string nom = dossier.Chemin("sortie");
  // Opened in text mode, as standard output is: the console must turn it to binary.
  std::FILE* flux = _wfopen(CheminSysteme(nom).c_str(), L"w");
  ASSERT_NE(flux, nullptr);
  const std::string texte = "a\r\nb\nc\x1A" "d ignor\xE9" "e\r\n";
  ConsoleSysteme(flux).Ecrire(texte);
  std::fclose(flux);
  EXPECT_EQ(test::LireFichier(nom), texte);
}

// The console of the test: the one it was started in, else one of its own when the system can
// make it. Read back from the screen, from its top left corner.
class ConsoleDeTest {
 public:
  ConsoleDeTest() {
    if (Ouvrir()) return;
    FreeConsole();
    creee_ = AllocConsole() != 0;
    if (creee_) Ouvrir();
  }
  ~ConsoleDeTest() {
    if (flux_ != nullptr) std::fclose(flux_);
    if (creee_) FreeConsole();
  }
  ConsoleDeTest(const ConsoleDeTest&) = delete;
  ConsoleDeTest& operator=(const ConsoleDeTest&) = delete;

  std::FILE* Flux() const { return flux_; }

  // What is written next shows from the top left corner.
  void RevenirEnHaut() const {
    SetConsoleCursorPosition(Ecran(), COORD{0, 0});
  }

  std::wstring DebutEcran(std::size_t taille) const {
    std::wstring lus(taille, L'\0');
    DWORD nombre = 0;
    ReadConsoleOutputCharacterW(Ecran(), lus.data(), static_cast<DWORD>(taille), COORD{0, 0},
                                &nombre);
    lus.resize(nombre);
    return lus;
  }

 private:
  HANDLE Ecran() const { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(flux_))); }

  // Read and write access, as the console that a process inherits gives its standard output.
  bool Ouvrir() {
    flux_ = _wfopen(L"CONOUT$", L"r+");
    DWORD mode = 0;
    if (flux_ != nullptr && GetConsoleMode(Ecran(), &mode)) return true;
    if (flux_ != nullptr) std::fclose(flux_);
    flux_ = nullptr;
    return false;
  }

  std::FILE* flux_ = nullptr;
  bool creee_ = false;
};

TEST(ConsoleSysteme, AConsoleWindowGetsTheCharactersWhateverItsCodePage) {
  ConsoleDeTest console;
  if (console.Flux() == nullptr) GTEST_SKIP() << "this process has no console and cannot make one";
  // An OEM code page in which é is not the byte 0xE9.
  SetConsoleOutputCP(850);
  console.RevenirEnHaut();
  constexpr TexteAnsi kTexte{"créé, l'écriture € œ"};
  ConsoleSysteme(console.Flux()).Ecrire(kTexte);
  const std::wstring attendu = EnTexteLarge(Windows1252VersUtf8(kTexte));
  EXPECT_EQ(console.DebutEcran(attendu.size()), attendu);
}

// The locale's abbreviation of the month, in Windows-1252.
std::string AbreviationMois(WORD mois) {
  wchar_t texte[80];
  const int taille = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SABBREVMONTHNAME1 + mois - 1,
                                     texte, static_cast<int>(std::size(texte)));
  const std::wstring_view abreviation(texte, taille > 0 ? taille - 1 : 0);
  return TexteSystemeVersWindows1252(DepuisTexteLarge(abreviation));
}

TEST(HorlogeLocale, TheMonthIsTheUsersLocaleAbbreviation) {
  SYSTEMTIME avant;
  GetLocalTime(&avant);
  const std::string date = HorlogeLocale().DateHeureLog();
  SYSTEMTIME apres;
  GetLocalTime(&apres);
  std::smatch parties;
  ASSERT_TRUE(std::regex_match(date, parties,
                               std::regex(R"(\d\d-([^-]+)-\d{4}, \d\d:\d\d:\d\d)")))
      << date;
  // The call may have run across the end of a month.
  const std::string mois = parties[1];
  EXPECT_TRUE(mois == AbreviationMois(avant.wMonth) || mois == AbreviationMois(apres.wMonth))
      << date;
}

}  // namespace
}  // namespace morvalis
