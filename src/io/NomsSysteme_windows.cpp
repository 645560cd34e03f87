// Names on Windows: UTF-8 inside, UTF-16 for the wide file API.
#include "io/NomsSysteme.h"

#include "io/TexteLarge_windows.h"

namespace morvalis {

namespace fs = std::filesystem;

fs::path CheminSysteme(const std::string& nom) { return fs::path(EnTexteLarge(nom)); }

std::string NomSysteme(const fs::path& chemin) { return DepuisTexteLarge(chemin.native()); }

}  // namespace morvalis
