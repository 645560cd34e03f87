// Before the progress window shows: Escape cancels, the close requests and the run's own
// messages go through, every other key and click is dropped.
#include "ui/win32/SaisieAvantSuivi.h"

#include <gtest/gtest.h>

namespace morvalis::win32 {
namespace {

// Bit 29 of a key message: Alt is down.
constexpr LPARAM kAlt = LPARAM{1} << 29;

// Neighbouring rows often differ in one thing, to hold the edges of the rule. Escape cancels when
// pressed and is dropped when released; F4 goes through with bit 29 set and is dropped without it;
// a left press on the frame goes through on HTCLOSE and is dropped on HTMENU, HTCAPTION and
// HTSYSMENU.
TEST(SaisieAvantSuivi, EscapeCancelsClosesGoThroughOtherInputIsDropped) {
  // The ends of the mouse ranges are tried too: WM_LBUTTONDOWN and WM_MOUSEHWHEEL over the client
  // area, WM_NCLBUTTONDOWN and WM_NCXBUTTONDBLCLK over the frame. WM_MOUSEMOVE comes just before
  // WM_LBUTTONDOWN and must stay outside, or moves would be dropped with the clicks.
  const struct {
    const char* cas;
    UINT message;
    WPARAM w;
    LPARAM l;
    SortMessage attendu;
  } cas[] = {
      {"Escape", WM_KEYDOWN, VK_ESCAPE, 0, SortMessage::Annulation},
      {"Escape released", WM_KEYUP, VK_ESCAPE, 0, SortMessage::Ecarte},
      {"O of Ctrl+O", WM_KEYDOWN, 'O', 0, SortMessage::Ecarte},
      {"a character", WM_CHAR, 'o', 0, SortMessage::Ecarte},
      {"Alt, which selects the menu bar", WM_SYSKEYDOWN, VK_MENU, kAlt, SortMessage::Ecarte},
      {"F10, which selects the menu bar", WM_SYSKEYDOWN, VK_F10, 0, SortMessage::Ecarte},
      {"Alt+F, which opens a menu", WM_SYSCHAR, 'f', kAlt, SortMessage::Ecarte},
      {"Alt+F4", WM_SYSKEYDOWN, VK_F4, kAlt, SortMessage::Transmis},
      {"F4 without Alt", WM_SYSKEYDOWN, VK_F4, 0, SortMessage::Ecarte},
      {"a click", WM_LBUTTONDOWN, MK_LBUTTON, 0, SortMessage::Ecarte},
      {"a double click", WM_LBUTTONDBLCLK, MK_LBUTTON, 0, SortMessage::Ecarte},
      {"a right click released", WM_RBUTTONUP, 0, 0, SortMessage::Ecarte},
      {"a side button", WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1), 0, SortMessage::Ecarte},
      {"the wheel", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, SortMessage::Ecarte},
      {"the side wheel", WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, SortMessage::Ecarte},
      {"a move of the mouse", WM_MOUSEMOVE, 0, 0, SortMessage::Transmis},
      {"a click on the menu bar", WM_NCLBUTTONDOWN, HTMENU, 0, SortMessage::Ecarte},
      {"a click on the title bar", WM_NCLBUTTONDOWN, HTCAPTION, 0, SortMessage::Ecarte},
      {"a double click on the title bar", WM_NCLBUTTONDBLCLK, HTCAPTION, 0, SortMessage::Ecarte},
      {"a click on the window's icon", WM_NCLBUTTONDOWN, HTSYSMENU, 0, SortMessage::Ecarte},
      {"a right click on the title bar", WM_NCRBUTTONUP, HTCAPTION, 0, SortMessage::Ecarte},
      {"a side button on the title bar", WM_NCXBUTTONDBLCLK, MAKEWPARAM(HTCAPTION, XBUTTON2), 0,
       SortMessage::Ecarte},
      {"a press on the close box", WM_NCLBUTTONDOWN, HTCLOSE, 0, SortMessage::Transmis},
      {"a close", WM_CLOSE, 0, 0, SortMessage::Transmis},
      {"a system command", WM_SYSCOMMAND, SC_CLOSE, 0, SortMessage::Transmis},
      {"painting", WM_PAINT, 0, 0, SortMessage::Transmis},
      {"a timer", WM_TIMER, 1, 0, SortMessage::Transmis},
  };
  for (const auto& c : cas) {
    // The window, the time and the pointer's position stay empty: the sorting reads only the
    // message and its two parameters, so the test needs no window.
    const MSG message{nullptr, c.message, c.w, c.l, 0, {}};
    // Not fatal, so one run tries every row, and the row's name tells which failed.
    EXPECT_EQ(SortAvantSuivi(message), c.attendu) << c.cas;
  }
}

}  // namespace
}  // namespace morvalis::win32
