// The argument text on Linux: the shell has already split the command line; join it again.
#include "shell/ArgumentsProcessus.h"

namespace morvalis {

std::string TexteArgumentsProcessus(int argc, char** argv) {
  std::string texte;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) texte += ' ';
    texte += argv[i];
  }
  return texte;
}

}  // namespace morvalis
