// Windows of columns on a fixed-column line, read or written.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvalis {

// The characters of the window that exist on the line: fewer when the line ends inside it,
// none when it ends before. Columns count from 1.
constexpr std::string_view Fenetre(std::string_view ligne, std::size_t premiereColonne,
                                   std::size_t largeur) {
  if (premiereColonne > ligne.size()) return {};
  return ligne.substr(premiereColonne - 1, largeur);
}

// The text without its leading and trailing spaces (a tab is an ordinary character).
constexpr std::string_view SansBlancs(std::string_view texte) {
  while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
  while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
  return texte;
}

// The columns of a line being written, by their number counted from 1.
struct ColonnesLigne {
  char* debut;
  constexpr char* operator()(std::size_t colonne) const { return debut + colonne - 1; }
};

}  // namespace morvalis
