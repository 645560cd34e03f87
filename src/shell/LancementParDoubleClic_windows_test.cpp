// The program started without arguments as the explorer starts it, in a console of its own, and
// from a console that it shares, as a command prompt starts it: the window opens in both.
#include "shell/LancementParDoubleClic.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

constexpr wchar_t kTitre[] = L"Convertir fichier de points aux formats KX";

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

// The program's main window once it shows, within 20 s; null otherwise.
HWND FenetrePrincipale(const Processus& programme) {
  for (int essai = 0; essai < 400; ++essai) {
    HWND fenetre = nullptr;
    while ((fenetre = FindWindowExW(nullptr, fenetre, nullptr, kTitre)) != nullptr) {
      DWORD proprietaire = 0;
      GetWindowThreadProcessId(fenetre, &proprietaire);
      if (proprietaire == programme.Identifiant() && IsWindowVisible(fenetre)) return fenetre;
    }
    Sleep(50);
  }
  return nullptr;
}

bool AttacheALaConsoleDe(const Processus& programme) {
  const bool attache = AttachConsole(programme.Identifiant()) != 0;
  if (attache) FreeConsole();
  return attache;
}

TEST(LancementParDoubleClic, AloneInItsConsoleItOpensTheWindowAndLeavesTheConsole) {
  // This test's own console, if any, is left for the program's.
  if (!NouvelleConsoleUtilisable())
    GTEST_SKIP() << "the consoles that this system makes do not work (Wine without a display)";
  Processus programme(CREATE_NEW_CONSOLE, STARTUPINFOW{});
  ASSERT_TRUE(programme.Lance());
  const HWND fenetre = FenetrePrincipale(programme);
  ASSERT_NE(fenetre, nullptr) << "no main window";
  // No process is left in the console the system made for it: it is gone from the screen.
  EXPECT_FALSE(AttacheALaConsoleDe(programme));
  PostMessageW(fenetre, WM_CLOSE, 0, 0);
  EXPECT_EQ(programme.Fin(20000), 0);
}

TEST(LancementParDoubleClic, FromASharedConsoleItKeepsItWhileTheWindowShows) {
  if (!NouvelleConsoleUtilisable())
    GTEST_SKIP() << "the consoles that this system makes do not work (Wine without a display)";
  ASSERT_TRUE(AllocConsole());
  Processus programme(0, STARTUPINFOW{});
  ASSERT_TRUE(programme.Lance());
  const HWND fenetre = FenetrePrincipale(programme);
  ASSERT_NE(fenetre, nullptr) << "no main window";
  DWORD processus[8];
  const DWORD nombre = GetConsoleProcessList(processus, 8);
  EXPECT_NE(std::find(processus, processus + std::min<DWORD>(nombre, 8), programme.Identifiant()),
            processus + std::min<DWORD>(nombre, 8))
      << "the program left the console of its command prompt";
  PostMessageW(fenetre, WM_CLOSE, 0, 0);
  EXPECT_EQ(programme.Fin(20000), 0);
  FreeConsole();
}

}  // namespace
}  // namespace morvalis
