// Elsewhere than on Windows, a program started from the desktop gets no console of its own.
#include "shell/LancementParDoubleClic.h"

namespace morvalis {

void LaisserConsoleDuBureau() {}

}  // namespace morvalis
