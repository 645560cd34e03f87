// What becomes of a message taken from the queue during a run, before its progress window shows:
// the windows take no input then, yet the run's own messages, painting and timers go on, a close
// of the main window is still asked, and an Escape is the progress window's "Annuler".
#pragma once

#include <windows.h>

namespace morvalis::win32 {

enum class SortMessage {
  Transmis,    // handed to its window as usual
  Annulation,  // the run is to stop, the message going no further
  Ecarte,      // input that no window takes during a run
};

SortMessage SortAvantSuivi(const MSG& message);

}  // namespace morvalis::win32
