#include "ui/win32/FiltreWin32.h"

#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

std::wstring FiltreCommun(std::string_view filtre) {
  std::wstring commun = Large(filtre);
  for (wchar_t& caractere : commun)
    if (caractere == L'|') caractere = L'\0';
  // An empty list is one empty pair: the dialog then shows every file.
  commun.push_back(L'\0');
  commun.push_back(L'\0');
  return commun;
}

}  // namespace morvalis::win32
