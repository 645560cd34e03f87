// Elsewhere than on Windows, a program started from the desktop gets no console of its own: a
// terminal stays open until its user closes it.
#include "shell/LancementParDoubleClic.h"

namespace morvalis {

bool ExpliquerLancementParDoubleClic(Console&) { return false; }

}  // namespace morvalis
