// The name a window's message gives a file, and the messages built around it.
#pragma once

#include <string>
#include <string_view>

namespace morvalis {

// The last component of `nom` as the system splits it; the whole name when it has none (a
// name ending in a separator). Windows-1252.
std::string NomAffiche(const std::string& nom);

// A message about one file: the text before its name and the text after it, Windows-1252.
struct MessageAutourDuNom {
  std::string_view avant;
  std::string_view apres;
  std::string Pour(const std::string& nom) const;
};

}  // namespace morvalis
