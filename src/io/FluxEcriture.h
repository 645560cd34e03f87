// A text file written line by line.
#pragma once

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "io/NomsSysteme.h"

namespace morvalis {

// Writes single-byte text through a large buffer; every line ends with CR LF. A failed write is
// remembered: once it fails, WriteLine and Close answer false. Only Close delivers the last
// buffered lines: a stream dropped without it is an abandoned run.
class FluxEcriture {
 public:
  FluxEcriture() = default;
  FluxEcriture(FluxEcriture&& autre) noexcept;
  FluxEcriture& operator=(FluxEcriture&& autre) noexcept;
  ~FluxEcriture();

  // Creates the file for writing, emptying an existing one. False when it cannot.
  bool CreateTextFile(const std::string& nom);
  // Creates a new file beside `nom` that Close renames over it, so that `nom` is either its old
  // self or the whole new file, never half of it. A symbolic link has the file it names
  // replaced; a name that is not a regular file (a device, a pipe) is written directly.
  bool CreateTextFileParRemplacement(const std::string& nom);

  bool WriteLine(std::string_view texte);
  // The pieces joined, as one line.
  bool WriteLine(std::initializer_list<std::string_view> morceaux);
  bool EstOuvert() const { return fichier_ != nullptr; }
  // Hands every line written so far to the file; false when one failed to reach it.
  bool Vider();
  // Flushes, closes and, for a replacement, puts the new file in place; false when anything
  // written failed to reach the file.
  bool Close();
  // Closes without delivering: a replacement leaves the earlier file as it was.
  void Abandonner();

 private:
  struct Fermeture {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  bool Ouvrir(const std::filesystem::path& chemin, ModeFichier mode);

  std::unique_ptr<std::FILE, Fermeture> fichier_;
  std::string tampon_;
  // For a replacement: the file being written, and the name it will take.
  std::filesystem::path temporaire_;
  std::filesystem::path remplace_;
  bool erreur_ = false;
};

}  // namespace morvalis
