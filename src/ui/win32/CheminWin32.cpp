/*
 * Fits paths into a read-only edit by measuring them in its own font, and keeps the whole text for
 * the tooltip and for the time the edit has the focus. ZoneChemin holds the text twice: `texte_`,
 * in UTF-8, is cut again at each change of width, and `entier_` is its wide form with the edit's
 * line breaks. The focus decides which of the two is on show.
 */
#include "ui/win32/CheminWin32.h"

#include <algorithm>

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
  // What is left for the text: a client width of 200 with margins of 3 and 3 gives 194.
  const int largeur = client.right - LOWORD(marges) - HIWORD(marges);
  const HDC contexte = GetDC(controle);
  // A context from GetDC starts with the system's default font, whose widths would not match what
  // the edit draws.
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
  // The control's font is taken out of the context before the context is given back.
  SelectObject(contexte, avant);
  ReleaseDC(controle, contexte);
  return raccourci;
}

namespace {

// "\n" as an edit breaks its lines: "\r\n".
std::wstring Lignes(std::wstring_view texte) {
  std::wstring lignes;
  for (const wchar_t caractere : texte) {
    if (caractere == L'\n') lignes += L'\r';
    lignes += caractere;
  }
  return lignes;
}

}  // namespace

// Members are initialised in the order of their declaration: `entier_` is built from `texte_` and
// must stay declared after it.
ZoneChemin::ZoneChemin(HWND fenetre, HWND zone, std::string texte)
    : fenetre_(fenetre),
      zone_(zone),
      infobulle_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 fenetre, nullptr, InstanceDuModule(), nullptr)),
      texte_(std::move(texte)),
      entier_(Lignes(Large(texte_))) {
  // Wide enough for the long paths, which it breaks on several lines.
  SendMessageW(infobulle_, TTM_SETMAXTIPWIDTH, 0, 600);
  TTTOOLINFOW outil = Outil();
  SendMessageW(infobulle_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&outil));
  Ajuster();
}

// The tool is identified by the window and the edit's handle, so the same structure serves to add
// it and to update it. Its text points into `entier_`: build it again after each change of that
// string.
TTTOOLINFOW ZoneChemin::Outil() {
  TTTOOLINFOW outil{};
  outil.cbSize = sizeof outil;
  outil.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  outil.hwnd = fenetre_;
  outil.uId = reinterpret_cast<UINT_PTR>(zone_);
  outil.lpszText = entier_.data();
  return outil;
}

void ZoneChemin::Changer(std::string texte) {
  texte_ = std::move(texte);
  entier_ = Lignes(Large(texte_));
  TTTOOLINFOW outil = Outil();
  SendMessageW(infobulle_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&outil));
  // An edit being read or copied from keeps showing whole paths; Ajuster would do nothing here.
  if (GetFocus() == zone_)
    SetWindowTextW(zone_, entier_.c_str());
  else
    Ajuster();
}

ZoneChemin::~ZoneChemin() { DestroyWindow(infobulle_); }

void ZoneChemin::Ajuster() {
  if (GetFocus() == zone_) return;
  std::wstring lignes;
  // With "ab\ncd", the first turn takes 0 to 2 and the second 3 to 5, then 6 passes the size and
  // ends the loop. The "<=" gives an empty text its one empty line.
  for (std::size_t debut = 0; debut <= texte_.size();) {
    const std::size_t fin = std::min(texte_.find('\n', debut), texte_.size());
    lignes += (debut == 0 ? L"" : L"\r\n") +
              TexteRaccourci(zone_, std::string_view(texte_).substr(debut, fin - debut));
    debut = fin + 1;
  }
  SetWindowTextW(zone_, lignes.c_str());
}

void ZoneChemin::Notifier(WORD code) {
  if (code == EN_SETFOCUS) {
    SetWindowTextW(zone_, entier_.c_str());
    // From 0 to -1 selects the whole text, ready to be copied.
    SendMessageW(zone_, EM_SETSEL, 0, -1);
  } else if (code == EN_KILLFOCUS) {
    // The focus has already left the edit when this code arrives, so Ajuster does not turn back at
    // its first test.
    Ajuster();
  }
}

}  // namespace morvalis::win32
