// A program started from the desktop in a console that the system made for it alone: on
// Windows, a double click on morvalis.exe, whose console would close as soon as the program
// ends.
#pragma once

#include "state/Services.h"

namespace morvalis {

// Called when the program is started without arguments. When the process is the only one of
// its console, and that console is its standard input and output, writes to `console` how to
// run the program from a command prompt, waits for a key, and answers true. Otherwise, as
// always outside Windows, does nothing and answers false.
bool ExpliquerLancementParDoubleClic(Console& console);

}  // namespace morvalis
