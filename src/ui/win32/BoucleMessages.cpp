#include "ui/win32/BoucleMessages.h"

#include "ui/win32/Fenetre.h"

namespace morvalis::win32 {

namespace {

// The keys of the window that is active, if it is one of the program's windows with controls.
bool TouchesDeDialogue(MSG& message) {
  const HWND active = GetActiveWindow();
  return active != nullptr && TouchesDeFenetre(active, message);
}

}  // namespace

bool TouchesDeFenetre(HWND fenetre, MSG& message) {
  const Fenetre* programme = Fenetre::De(fenetre);
  const HACCEL raccourcis = programme != nullptr ? programme->Raccourcis() : nullptr;
  return (raccourcis != nullptr && TranslateAcceleratorW(fenetre, raccourcis, &message)) ||
         IsDialogMessageW(fenetre, &message);
}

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
    if (TouchesDeFenetre(fenetre, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // The owner takes the activation back before the modal window disappears, so that the
  // system does not hand it to another program.
  if (proprietaireActif) EnableWindow(proprietaire, TRUE);
  ShowWindow(fenetre, SW_HIDE);
}

}  // namespace morvalis::win32
