#include "ui/win32/SaisieAvantSuivi.h"

namespace morvalis::win32 {

namespace {

bool Entre(UINT message, UINT premier, UINT dernier) {
  return message >= premier && message <= dernier;
}

// Keys, system keys included, and the buttons and wheels of the mouse, over the client area or
// the frame (title bar, menu bar); a mere move of the mouse does nothing and stays.
bool EstSaisie(UINT message) {
  return Entre(message, WM_KEYFIRST, WM_KEYLAST) || Entre(message, WM_LBUTTONDOWN, WM_MOUSELAST) ||
         Entre(message, WM_NCLBUTTONDOWN, WM_NCXBUTTONDBLCLK);
}

// Alt+F4 and a press on the close box, which the system turns into a close of the window.
bool DemandeFermeture(const MSG& message) {
  return (message.message == WM_SYSKEYDOWN && message.wParam == VK_F4 &&
          (HIWORD(message.lParam) & KF_ALTDOWN) != 0) ||
         (message.message == WM_NCLBUTTONDOWN && message.wParam == HTCLOSE);
}

}  // namespace

SortMessage SortAvantSuivi(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) return SortMessage::Annulation;
  if (!EstSaisie(message.message) || DemandeFermeture(message)) return SortMessage::Transmis;
  return SortMessage::Ecarte;
}

}  // namespace morvalis::win32
