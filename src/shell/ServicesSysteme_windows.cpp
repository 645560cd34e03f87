// The console and the clock on Windows: the console window's wide API, the user's locale.
#include "shell/ServicesSysteme.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <iterator>

#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"

namespace morvalis {

namespace {

HANDLE PoigneeDe(std::FILE* flux) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(flux)));
}

bool EstConsole(std::FILE* flux) {
  DWORD mode = 0;
  return GetConsoleMode(PoigneeDe(flux), &mode) != 0;
}

}  // namespace

// The user's locale is asked at each date; there is nothing to take in beforehand.
void AdopterLocaleUtilisateur() {}

// A stop on Windows ends no console write: `signaux` is kept for nothing there.
ConsoleSysteme::ConsoleSysteme(std::FILE* flux, Poignee signaux)
    : flux_(flux), signaux_(signaux), caracteres_(EstConsole(flux)) {
  // Redirected, the bytes are the program's own: no "\n" to "\r\n", no end of text at 0x1A.
  if (!caracteres_) _setmode(_fileno(flux_), _O_BINARY);
}

void ConsoleSysteme::Ecrire(std::string_view texte) {
  if (!caracteres_) {
    std::fwrite(texte.data(), 1, texte.size(), flux_);
    std::fflush(flux_);
    return;
  }
  // A console shows its own OEM code page for bytes; characters show right whatever it is.
  const std::wstring caracteres = EnTexteLarge(Windows1252VersUtf8(texte));
  DWORD ecrits = 0;
  WriteConsoleW(PoigneeDe(flux_), caracteres.data(), static_cast<DWORD>(caracteres.size()),
                &ecrits, nullptr);
}

std::string HorlogeLocale::DateHeureLog() {
  SYSTEMTIME maintenant;
  GetLocalTime(&maintenant);
  wchar_t date[80];
  wchar_t heure[80];
  const bool ecrite =
      GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &maintenant, L"dd'-'MMM'-'yyyy", date,
                      static_cast<int>(std::size(date)), nullptr) != 0 &&
      GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &maintenant, L"HH':'mm':'ss", heure,
                      static_cast<int>(std::size(heure))) != 0;
  if (!ecrite) return {};
  return TexteSystemeVersWindows1252(DepuisTexteLarge(std::wstring(date) + L", " + heure));
}

}  // namespace morvalis
