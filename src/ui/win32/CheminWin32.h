// Paths in the windows: in a read-only edit, each line shortened in the middle to its width in
// its font, whole in its tooltip, and whole in the edit while it has the focus, to be selected
// and copied.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <string_view>

namespace morvalis::win32 {

// `texte` (UTF-8) shortened to the client width of `controle`, measured in its font.
std::wstring TexteRaccourci(HWND controle, std::string_view texte);

class ZoneChemin {
 public:
  // `zone` is a read-only edit of `fenetre`; `texte` is UTF-8, its lines separated by "\n".
  ZoneChemin(HWND fenetre, HWND zone, std::string texte);
  void Changer(std::string texte);
  ZoneChemin(const ZoneChemin&) = delete;
  ZoneChemin& operator=(const ZoneChemin&) = delete;
  ~ZoneChemin();

  HWND Zone() const { return zone_; }
  // The edit's EN_SETFOCUS and EN_KILLFOCUS, and a change of its width.
  void Notifier(WORD code);
  void Ajuster();

 private:
  TTTOOLINFOW Outil();

  HWND fenetre_;
  HWND zone_;
  HWND infobulle_;
  std::string texte_;
  std::wstring entier_;
};

}  // namespace morvalis::win32
