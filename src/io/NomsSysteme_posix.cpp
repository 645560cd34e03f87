// Names on Linux: the system's bytes, opened as they are.
#include "io/NomsSysteme.h"

namespace morvalis {

namespace fs = std::filesystem;

fs::path CheminSysteme(const std::string& nom) { return fs::path(nom); }

std::string NomSysteme(const fs::path& chemin) { return chemin.native(); }

}  // namespace morvalis
