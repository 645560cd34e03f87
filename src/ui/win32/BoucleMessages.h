// The message loops of window mode: the program's, and that of a modal window.
#pragma once

#include <windows.h>

namespace morvalis::win32 {

// Hands a key message to `fenetre` as the loops do: its own keys, then the dialog keys (Tab,
// Enter, Escape, access keys). True when it was taken.
bool TouchesDeFenetre(HWND fenetre, MSG& message);

// Until WM_QUIT, whose code it answers. The keys of `raccourcis` go to `principale` while it is
// the active window; the keys of a dialog (Tab, Enter, Escape, access keys) to the active one.
int ExecuterBoucle(HWND principale, HACCEL raccourcis);

// Shows `fenetre` modal over `proprietaire`, which takes no input meanwhile, until `fini` is
// set by its handlers; a WM_QUIT met meanwhile is posted again for the outer loop.
void ExecuterModal(HWND fenetre, HWND proprietaire, const bool& fini);

}  // namespace morvalis::win32
