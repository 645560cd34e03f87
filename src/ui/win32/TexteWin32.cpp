/*
 * Converts window texts between UTF-8, Windows-1252 and UTF-16, and writes counts with the user's
 * thousands separator.
 */
#include "ui/win32/TexteWin32.h"

#include <iterator>

#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"

namespace morvalis::win32 {

std::wstring Large(std::string_view utf8) { return EnTexteLarge(utf8); }

std::wstring LargeDepuisWindows1252(std::string_view ansi) {
  return EnTexteLarge(Windows1252VersUtf8(ansi));
}

std::wstring TexteDe(HWND fenetre) {
  // The extra character is room for the final null; the resize then keeps only what was copied,
  // nothing on failure.
  std::wstring texte(static_cast<std::size_t>(GetWindowTextLengthW(fenetre)) + 1, L'\0');
  texte.resize(static_cast<std::size_t>(
      GetWindowTextW(fenetre, texte.data(), static_cast<int>(texte.size()))));
  return texte;
}

std::string NombreAffiche(std::int64_t nombre) {
  // The space remains as separator if the regional setting cannot be read.
  wchar_t separateur[8] = L" ";
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, separateur,
                  static_cast<int>(std::size(separateur)));
  wchar_t virgule[] = L",";
  NUMBERFMTW format{};
  format.Grouping = 3;
  format.lpDecimalSep = virgule;
  format.lpThousandSep = separateur;
  format.NegativeOrder = 1;
  const std::wstring chiffres = std::to_wstring(nombre);
  wchar_t groupe[64];
  const int longueur = GetNumberFormatEx(LOCALE_NAME_USER_DEFAULT, 0, chiffres.c_str(), &format,
                                         groupe, static_cast<int>(std::size(groupe)));
  // The returned length counts the final null, hence the - 1. Zero means failure, and the digits
  // are then shown ungrouped.
  return DepuisTexteLarge(longueur > 0 ? std::wstring_view(groupe, static_cast<std::size_t>(longueur) - 1)
                                       : std::wstring_view(chiffres));
}

}  // namespace morvalis::win32
