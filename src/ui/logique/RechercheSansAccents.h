// Search in Windows-1252 text that ignores case and accents: "theme" finds "Thème", "oeuvre"
// finds "Œuvre". For the log viewer's search and any other list that filters by a typed text.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace morvalis {

// The text in lower case without accents, ligatures spelled out ("Œ" gives "oe", "ß" "ss"),
// the no-break space as a space. Windows-1252 in and out.
std::string PlierSansAccents(std::string_view texte);

// Where a match lies in the text searched: [debut, fin), whole characters of it.
struct Occurrence {
  std::size_t debut;
  std::size_t fin;
  bool operator==(const Occurrence&) const = default;
};

// A typed text, folded once, looked for in many texts without a copy of any of them.
class RechercheSansAccents {
 public:
  explicit RechercheSansAccents(std::string_view cherche);

  // An empty search finds everything.
  bool EstVide() const { return plie_.empty(); }
  // The first match at or after `depuis`; an empty search matches at `depuis`.
  std::optional<Occurrence> Dans(std::string_view texte, std::size_t depuis = 0) const;
  bool Trouve(std::string_view texte) const { return Dans(texte).has_value(); }

 private:
  std::optional<std::size_t> FinDeCorrespondance(std::string_view texte, std::size_t debut) const;

  std::string plie_;
  // The bytes whose fold starts as the search's does.
  std::array<bool, 256> commence_{};
};

}  // namespace morvalis
