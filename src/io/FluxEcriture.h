// A text file written line by line.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace morvalis {

// Writes single-byte text through a large buffer; every line ends with CR LF. A failed write is
// remembered: once it fails, WriteLine and Close answer false. Only Close delivers the last
// buffered lines: a stream dropped without it is an abandoned run.
class FluxEcriture {
 public:
  FluxEcriture() = default;

  // Creates the file for writing, emptying an existing one. False when it cannot.
  bool CreateTextFile(const std::string& nom);

  bool WriteLine(std::string_view texte);
  // The pieces joined, as one line.
  bool WriteLine(std::initializer_list<std::string_view> morceaux);
  bool EstOuvert() const { return fichier_ != nullptr; }
  // Flushes and closes; false when anything written since the creation failed to reach the file.
  bool Close();

 private:
  struct Fermeture {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  bool Vider();

  std::unique_ptr<std::FILE, Fermeture> fichier_;
  std::string tampon_;
  bool erreur_ = false;
};

}  // namespace morvalis
