// File names as the program holds them, and how the system opens the files they name.
//
// A name is a byte string: the system's own bytes on Linux; UTF-8 on Windows, turned into UTF-16
// for the wide file API there, so that any name works whatever the system's ANSI code page.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace morvalis {

std::filesystem::path CheminSysteme(const std::string& nom);
std::string NomSysteme(const std::filesystem::path& chemin);

enum class ModeFichier {
  Lecture,            // an existing file, read
  Ecriture,           // created or emptied, then written
  CreationExclusive,  // created and written; fails when the name is taken
};

// A binary C stream (no line-end translation); null when the file cannot be opened so.
std::FILE* OuvrirFichier(const std::filesystem::path& chemin, ModeFichier mode);

// True when both paths reach one existing file: the same device and inode on Linux, the same
// volume and file index on Windows.
bool MemeFichierExistant(const std::filesystem::path& a, const std::filesystem::path& b);

// True when two absolute, normalised paths name the same place, letters compared as the
// system's file names are: exactly on Linux, regardless of case on Windows.
bool MemesChemins(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace morvalis
