// A program started from the desktop in a console that the system made for it alone: on
// Windows, a double click on morvalis.exe or a shortcut to it, whose console would stay on the
// screen, empty, as long as the windows.
#pragma once

namespace morvalis {

// Called once window mode has its windows. When the process is the only one of its console,
// leaves it, and the system closes it; from a command prompt, whose console it shares, keeps it,
// and the prompt waits for the windows to close. Outside Windows, does nothing: a program
// started from the desktop there gets no console.
void LaisserConsoleDuBureau();

}  // namespace morvalis
