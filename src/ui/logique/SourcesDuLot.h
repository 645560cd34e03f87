// The sources of several files at once: the files selected or dropped, a dropped folder standing
// for the point files it holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvalis {

// The regular files of the folder (links followed, subfolders not entered) whose extension names
// a source kind, by name; nothing when the folder cannot be listed.
std::optional<std::vector<std::string>> SourcesDuDossier(const std::string& dossier);

// The names in their order, each folder replaced by SourcesDuDossier; a folder that cannot be
// listed stays as it is, for the checks to refuse with the rest.
std::vector<std::string> DeplierSources(const std::vector<std::string>& noms);

}  // namespace morvalis
