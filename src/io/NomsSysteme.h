// File names as the program holds them, and as the system takes them.
//
// A name is a byte string: the system's own bytes on Linux; UTF-8 on Windows, turned into UTF-16
// for the wide file API there, so that any name works whatever the system's ANSI code page.
#pragma once

#include <filesystem>
#include <string>

namespace morvalis {

std::filesystem::path CheminSysteme(const std::string& nom);
std::string NomSysteme(const std::filesystem::path& chemin);

}  // namespace morvalis
