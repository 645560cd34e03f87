#include "ui/win32/CheminWin32.h"

#include <commctrl.h>

#include "io/Windows1252.h"
#include "ui/logique/CheminRaccourci.h"
#include "ui/win32/RessourcesWin32.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

std::wstring TexteRaccourci(HWND controle, std::string_view texte) {
  RECT client;
  GetClientRect(controle, &client);
  // The edit's margins are part of its client area.
  const auto marges = static_cast<DWORD>(SendMessageW(controle, EM_GETMARGINS, 0, 0));
  const int largeur = client.right - LOWORD(marges) - HIWORD(marges);
  const HDC contexte = GetDC(controle);
  const HGDIOBJ avant =
      SelectObject(contexte, reinterpret_cast<HFONT>(SendMessageW(controle, WM_GETFONT, 0, 0)));
  const MesureTexte mesurer = [contexte](std::string_view ansi) {
    const std::wstring large = LargeDepuisWindows1252(ansi);
    SIZE taille{};
    GetTextExtentPoint32W(contexte, large.c_str(), static_cast<int>(large.size()), &taille);
    return static_cast<int>(taille.cx);
  };
  const std::wstring raccourci =
      LargeDepuisWindows1252(CheminRaccourci(TexteSystemeVersWindows1252(texte), largeur, mesurer));
  SelectObject(contexte, avant);
  ReleaseDC(controle, contexte);
  return raccourci;
}

ZoneChemin::ZoneChemin(HWND fenetre, HWND zone, std::string texte)
    : zone_(zone),
      infobulle_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 fenetre, nullptr, InstanceDuModule(), nullptr)),
      texte_(std::move(texte)),
      entier_(Large(texte_)) {
  TTTOOLINFOW outil{};
  outil.cbSize = sizeof outil;
  outil.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  outil.hwnd = fenetre;
  outil.uId = reinterpret_cast<UINT_PTR>(zone_);
  outil.lpszText = entier_.data();
  SendMessageW(infobulle_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&outil));
  Ajuster();
}

ZoneChemin::~ZoneChemin() { DestroyWindow(infobulle_); }

void ZoneChemin::Ajuster() {
  if (GetFocus() != zone_) SetWindowTextW(zone_, TexteRaccourci(zone_, texte_).c_str());
}

void ZoneChemin::Notifier(WORD code) {
  if (code == EN_SETFOCUS) {
    SetWindowTextW(zone_, entier_.c_str());
    SendMessageW(zone_, EM_SETSEL, 0, -1);
  } else if (code == EN_KILLFOCUS) {
    Ajuster();
  }
}

}  // namespace morvalis::win32
