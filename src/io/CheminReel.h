// The file a name reaches, through every symbolic link, even one that names no file yet.
#pragma once

#include <filesystem>
#include <string>

namespace morvalis {

// The absolute, normalised path of the file that `nom` reaches once its symbolic links are
// followed. A link to a file that does not exist yet gives that file's path.
std::filesystem::path CheminReel(const std::string& nom);

}  // namespace morvalis
