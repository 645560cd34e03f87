// The program started without arguments as the explorer starts it, in a console of its own, and
// from a console that it shares, as a command prompt starts it.
#include "shell/LancementParDoubleClic.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

constexpr wchar_t kInvitation[] = L"Appuyez sur une touche pour fermer cette fen\u00EAtre.";

// The built program, started without arguments; ended at the end of the test if still running.
class Processus {
 public:
  Processus(DWORD options, STARTUPINFOW demarrage) {
    std::wstring ligne =
        L"\"" + std::filesystem::absolute(CheminSysteme(MORVALIS_EXECUTABLE)).native() + L"\"";
    demarrage.cb = sizeof demarrage;
    lance_ = CreateProcessW(nullptr, ligne.data(), nullptr, nullptr,
                            (demarrage.dwFlags & STARTF_USESTDHANDLES) != 0, options, nullptr,
                            nullptr, &demarrage, &informations_) != 0;
  }
  ~Processus() {
    if (!lance_) return;
    if (EnCours()) TerminateProcess(informations_.hProcess, 99);
    CloseHandle(informations_.hThread);
    CloseHandle(informations_.hProcess);
  }
  Processus(const Processus&) = delete;
  Processus& operator=(const Processus&) = delete;

  bool Lance() const { return lance_; }
  DWORD Identifiant() const { return informations_.dwProcessId; }
  bool EnCours() const { return WaitForSingleObject(informations_.hProcess, 0) == WAIT_TIMEOUT; }
  // The exit status, once it has ended within the delay; -1 otherwise.
  long Fin(DWORD millisecondes) const {
    DWORD statut = 0;
    if (WaitForSingleObject(informations_.hProcess, millisecondes) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(informations_.hProcess, &statut))
      return -1;
    return static_cast<long>(statut);
  }

 private:
  PROCESS_INFORMATION informations_{};
  bool lance_ = false;
};

HANDLE OuvrirConsole(const wchar_t* nom) {
  return CreateFileW(nom, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     OPEN_EXISTING, 0, nullptr);
}

// What the screen of the console this process is attached to shows, line after line.
std::wstring Ecran() {
  const HANDLE sortie = OuvrirConsole(L"CONOUT$");
  CONSOLE_SCREEN_BUFFER_INFO informations;
  std::wstring texte;
  if (sortie != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(sortie, &informations)) {
    texte.resize(static_cast<std::size_t>(informations.dwSize.X) * informations.dwSize.Y);
    DWORD lus = 0;
    ReadConsoleOutputCharacterW(sortie, texte.data(), static_cast<DWORD>(texte.size()), COORD{0, 0},
                                &lus);
    texte.resize(lus);
  }
  if (sortie != INVALID_HANDLE_VALUE) CloseHandle(sortie);
  return texte;
}

// Whether a console that the system makes for a process works: Wine's, without a display, takes
// no console call. Leaves this process without a console.
bool NouvelleConsoleUtilisable() {
  FreeConsole();
  if (!AllocConsole()) return false;
  const HANDLE sortie = OuvrirConsole(L"CONOUT$");
  DWORD mode = 0;
  const bool utilisable = sortie != INVALID_HANDLE_VALUE && GetConsoleMode(sortie, &mode);
  if (sortie != INVALID_HANDLE_VALUE) CloseHandle(sortie);
  FreeConsole();
  return utilisable;
}

void AppuyerSurEntree() {
  const HANDLE entree = OuvrirConsole(L"CONIN$");
  INPUT_RECORD touches[2]{};
  for (int i = 0; i < 2; ++i) {
    touches[i].EventType = KEY_EVENT;
    touches[i].Event.KeyEvent.bKeyDown = i == 0;
    touches[i].Event.KeyEvent.wRepeatCount = 1;
    touches[i].Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
    touches[i].Event.KeyEvent.uChar.UnicodeChar = L'\r';
  }
  DWORD ecrits = 0;
  WriteConsoleInputW(entree, touches, 2, &ecrits);
  CloseHandle(entree);
}

// Joins the program's console once it has had `delai` milliseconds to look at it: a process that
// joins it sooner makes the program see a console shared, as from a command prompt. Answers
// what its screen shows once it asks for a key, or the last thing it showed.
std::wstring EcranApres(const Processus& programme, DWORD delai) {
  Sleep(delai);
  if (!AttachConsole(programme.Identifiant())) return {};
  std::wstring ecran;
  for (int essai = 0; essai < 200 && ecran.find(kInvitation) == std::wstring::npos; ++essai) {
    Sleep(50);
    ecran = Ecran();
  }
  return ecran;
}

TEST(LancementParDoubleClic, AloneInItsConsoleItExplainsAndWaitsForAKey) {
  // This test's own console, if any, is left for the program's.
  if (!NouvelleConsoleUtilisable())
    GTEST_SKIP() << "the consoles that this system makes do not work (Wine without a display)";
  // A busy machine may start the program slowly: a longer delay each time.
  for (const DWORD delai : {1000, 4000, 12000}) {
    Processus programme(CREATE_NEW_CONSOLE, STARTUPINFOW{});
    ASSERT_TRUE(programme.Lance());
    const std::wstring ecran = EcranApres(programme, delai);
    if (ecran.find(kInvitation) == std::wstring::npos) {
      FreeConsole();
      if (delai < 12000) continue;
      FAIL() << "no explanation on the screen: " << DepuisTexteLarge(ecran);
    }
    for (const wchar_t* attendu : {L"invite de commandes", L"cmd", L" lot-12.ptp lot-12.ptv",
                                   L"morvalis.exe\" --help", L"LISEZMOI.txt"})
      EXPECT_NE(ecran.find(attendu), std::wstring::npos) << DepuisTexteLarge(attendu);
    // It waits for the key.
    Sleep(500);
    EXPECT_TRUE(programme.EnCours());
    AppuyerSurEntree();
    EXPECT_EQ(programme.Fin(20000), 0);
    FreeConsole();
    return;
  }
}

TEST(LancementParDoubleClic, AConsoleOfItsOwnButRedirectedStreamsAreUsedAsToday) {
  test::DossierTemporaire dossier;
  SECURITY_ATTRIBUTES heritage{sizeof heritage, nullptr, TRUE};
  const HANDLE erreurs =
      CreateFileW(CheminSysteme(dossier.Chemin("erreurs")).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                  &heritage, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  const HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, 0, &heritage, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW demarrage{};
  demarrage.dwFlags = STARTF_USESTDHANDLES;
  demarrage.hStdInput = nul;
  demarrage.hStdOutput = nul;
  demarrage.hStdError = erreurs;
  {
    Processus programme(CREATE_NEW_CONSOLE, demarrage);
    ASSERT_TRUE(programme.Lance());
    // Window mode is not there: the French line, and status 1, without waiting.
    EXPECT_EQ(programme.Fin(20000), 1);
  }
  CloseHandle(erreurs);
  CloseHandle(nul);
  EXPECT_NE(test::LireFichier(dossier.Chemin("erreurs")).find("morvalis-gui"), std::string::npos);
}

TEST(LancementParDoubleClic, FromASharedConsoleItEndsAsToday) {
  DWORD mode = 0;
  const HANDLE sortie = OuvrirConsole(L"CONOUT$");
  const bool console = sortie != INVALID_HANDLE_VALUE && GetConsoleMode(sortie, &mode);
  if (sortie != INVALID_HANDLE_VALUE) CloseHandle(sortie);
  if (!console) GTEST_SKIP() << "this test runs without a console";
  Processus programme(0, STARTUPINFOW{});
  ASSERT_TRUE(programme.Lance());
  EXPECT_EQ(programme.Fin(20000), 1);
}

}  // namespace
}  // namespace morvalis
