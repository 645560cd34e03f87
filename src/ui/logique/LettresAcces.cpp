#include "ui/logique/LettresAcces.h"

#include <array>
#include <optional>

namespace morvalis {

namespace {

bool EstLettre(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
std::size_t RangLettre(char c) { return static_cast<std::size_t>((c | 0x20) - 'a'); }

using LettresPrises = std::array<bool, 26>;

// The marked letter's place in an already marked caption: a letter right after an '&' that is
// not doubled. Any other '&' is one of the text.
std::optional<std::size_t> LettreMarquee(std::string_view libelle) {
  for (std::size_t i = 0; i + 1 < libelle.size(); ++i) {
    if (libelle[i] != '&') continue;
    if (EstLettre(libelle[i + 1])) return i + 1;
    if (libelle[i + 1] == '&') ++i;
  }
  return std::nullopt;
}

// Where the caption's free letter is: a word's first letter first, then any.
std::optional<std::size_t> LettreLibre(std::string_view libelle, const LettresPrises& prises) {
  for (const bool debutDeMot : {true, false})
    for (std::size_t i = 0; i < libelle.size(); ++i) {
      const bool debut = i == 0 || libelle[i - 1] == ' ';
      if (EstLettre(libelle[i]) && !prises[RangLettre(libelle[i])] && (debut || !debutDeMot))
        return i;
    }
  return std::nullopt;
}

std::string Marquer(std::string_view libelle, std::optional<std::size_t> lettre) {
  std::string marque;
  for (std::size_t i = 0; i < libelle.size(); ++i) {
    if (lettre == i) marque += '&';
    marque += libelle[i];
    if (libelle[i] == '&') marque += '&';
  }
  return marque;
}

}  // namespace

std::vector<std::string> AvecLettresAcces(std::span<const std::string_view> libelles) {
  LettresPrises prises{};
  // The letters already marked are taken before any is chosen.
  for (const std::string_view libelle : libelles)
    if (const auto lettre = LettreMarquee(libelle)) prises[RangLettre(libelle[*lettre])] = true;
  std::vector<std::string> marques;
  for (const std::string_view libelle : libelles) {
    if (LettreMarquee(libelle)) {
      marques.emplace_back(libelle);
      continue;
    }
    const std::optional<std::size_t> lettre = LettreLibre(libelle, prises);
    if (lettre) prises[RangLettre(libelle[*lettre])] = true;
    marques.push_back(Marquer(libelle, lettre));
  }
  return marques;
}

}  // namespace morvalis
