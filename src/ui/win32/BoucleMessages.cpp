#include "ui/win32/BoucleMessages.h"

namespace morvalis::win32 {

namespace {

// Dialog keys for the window that is active, if it is one of the program's windows with
// controls.
bool TouchesDeDialogue(MSG& message) {
  const HWND active = GetActiveWindow();
  return active != nullptr && IsDialogMessageW(active, &message);
}

}  // namespace

int ExecuterBoucle(HWND principale, HACCEL raccourcis) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (GetActiveWindow() == principale &&
        TranslateAcceleratorW(principale, raccourcis, &message))
      continue;
    if (GetActiveWindow() != principale && TouchesDeDialogue(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void ExecuterModal(HWND fenetre, HWND proprietaire, const bool& fini) {
  const bool proprietaireActif = proprietaire != nullptr && IsWindowEnabled(proprietaire);
  if (proprietaireActif) EnableWindow(proprietaire, FALSE);
  ShowWindow(fenetre, SW_SHOW);
  SetForegroundWindow(fenetre);
  MSG message;
  while (!fini) {
    const BOOL recu = GetMessageW(&message, nullptr, 0, 0);
    if (recu <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (IsDialogMessageW(fenetre, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner takes the activation back before the modal window disappears, so that the
  // system does not hand it to another program.
  if (proprietaireActif) EnableWindow(proprietaire, TRUE);
  ShowWindow(fenetre, SW_HIDE);
}

}  // namespace morvalis::win32
