// The mode a new file gets in a folder that hands an access list down to its files.
#pragma once

#include <optional>
#include <string_view>

namespace morvalis {

// The mode a file created with read and write for all (0666) takes under the folder's default
// access list, given in the system's binary form: its owner, group-class and other entries,
// each limited to read and write. Nothing when the text is no such list; the process's creation
// mask plays no part where a folder has one.
std::optional<unsigned> ModeSousAclParDefaut(std::string_view liste);

}  // namespace morvalis
