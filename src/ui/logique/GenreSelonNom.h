// The kind of source a file's name announces by its extension.
#pragma once

#include <optional>
#include <string>

#include "points/GenreFormat.h"

namespace morvalis {

// The kind whose extension, in any case, ends the name's last component, among the kinds a
// source can be; nothing for any other name.
std::optional<GenreFormat> GenreSourceSelonNom(const std::string& nom);

}  // namespace morvalis
