// The name a window's message gives a file, and the messages built around it. UTF-8, as every
// text the windows show.
#pragma once

#include <string>
#include <string_view>

namespace morvalis {

// The last component of `nom` as the system splits it; the whole name when it has none (a
// name ending in a separator). A name that is not UTF-8 is read as Windows-1252.
std::string NomAffiche(const std::string& nom);

// A message about one file: the text before its name and the text after it.
struct MessageAutourDuNom {
  std::string_view avant;
  std::string_view apres;
  std::string Pour(const std::string& nom) const;
};

}  // namespace morvalis
