/*
 * Finds where the arguments begin in a command line, past the program name.
 */
#include "shell/ArgumentsProcessus.h"

namespace morvalis {

namespace {

bool EstBlanc(char16_t c) { return c == u' ' || c == u'\t'; }

}  // namespace

std::u16string_view TexteApresNomProgramme(std::u16string_view ligneCommande) {
  std::size_t pos = 0;
  bool entreGuillemets = false;
  for (; pos < ligneCommande.size(); ++pos) {
    const char16_t c = ligneCommande[pos];
    // Blanks between quotes do not end the name: "a b" -v gives -v.
    if (c == u'"') entreGuillemets = !entreGuillemets;
    else if (EstBlanc(c) && !entreGuillemets) break;
  }
  while (pos < ligneCommande.size() && EstBlanc(ligneCommande[pos])) ++pos;
  // Empty when nothing follows the name.
  return ligneCommande.substr(pos);
}

}  // namespace morvalis
