#include "ui/win32/LanceurWin32.h"

#include "io/NomsSysteme.h"

namespace morvalis::win32 {

bool LanceurWin32::Demarrer(const std::string& chemin) {
  const std::wstring programme = CheminSysteme(chemin).native();
  // The command line names the program alone, quoted: a blank in its folder is no separator.
  std::wstring ligne = L"\"" + programme + L"\"";
  STARTUPINFOW demarrage{};
  demarrage.cb = sizeof demarrage;
  demarrage.dwFlags = STARTF_USESHOWWINDOW;
  demarrage.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION processus{};
  if (!CreateProcessW(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &demarrage, &processus))
    return false;
  CloseHandle(processus.hThread);
  CloseHandle(processus.hProcess);
  return true;
}

}  // namespace morvalis::win32
