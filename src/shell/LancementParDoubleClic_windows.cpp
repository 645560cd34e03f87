// The console that Windows opens for a program started from the explorer: the program is the
// only process attached to it, and the console closes once no process is.
#include "shell/LancementParDoubleClic.h"

#include <windows.h>

namespace morvalis {

void LaisserConsoleDuBureau() {
  // Room for two: a second process is all it takes to tell.
  DWORD processus[2];
  if (GetConsoleProcessList(processus, 2) == 1) FreeConsole();
}

}  // namespace morvalis
