#include "ui/logique/RechercheSansAccents.h"

#include <array>

namespace morvalis {

namespace {

// What one byte folds to: one or two bytes.
struct Pli {
  char octets[2];
  unsigned char taille;
  std::string_view Vue() const { return {octets, taille}; }
};

// The bytes of Windows-1252 that fold to something else than themselves, by range.
struct PlageDePli {
  unsigned char premier;
  unsigned char dernier;
  const char* pli;
};
constexpr PlageDePli kPlages[] = {
    {'A', 'Z', nullptr},  // their own lower case
    {0x83, 0x83, "f"},    {0x8A, 0x8A, "s"},    {0x8C, 0x8C, "oe"},   {0x8E, 0x8E, "z"},
    {0x9A, 0x9A, "s"},    {0x9C, 0x9C, "oe"},   {0x9E, 0x9E, "z"},    {0x9F, 0x9F, "y"},
    {0xA0, 0xA0, " "},    {0xC0, 0xC5, "a"},    {0xC6, 0xC6, "ae"},   {0xC7, 0xC7, "c"},
    {0xC8, 0xCB, "e"},    {0xCC, 0xCF, "i"},    {0xD0, 0xD0, "d"},    {0xD1, 0xD1, "n"},
    {0xD2, 0xD6, "o"},    {0xD8, 0xD8, "o"},    {0xD9, 0xDC, "u"},    {0xDD, 0xDD, "y"},
    {0xDE, 0xDE, "th"},   {0xDF, 0xDF, "ss"},   {0xE0, 0xE5, "a"},    {0xE6, 0xE6, "ae"},
    {0xE7, 0xE7, "c"},    {0xE8, 0xEB, "e"},    {0xEC, 0xEF, "i"},    {0xF0, 0xF0, "d"},
    {0xF1, 0xF1, "n"},    {0xF2, 0xF6, "o"},    {0xF8, 0xF8, "o"},    {0xF9, 0xFC, "u"},
    {0xFD, 0xFD, "y"},    {0xFE, 0xFE, "th"},   {0xFF, 0xFF, "y"},
};

constexpr std::array<Pli, 256> TablePlis() {
  std::array<Pli, 256> table{};
  for (unsigned octet = 0; octet < 256; ++octet) table[octet] = {{static_cast<char>(octet)}, 1};
  for (const PlageDePli& plage : kPlages)
    for (unsigned octet = plage.premier; octet <= plage.dernier; ++octet) {
      if (plage.pli == nullptr) {
        table[octet] = {{static_cast<char>(octet + ('a' - 'A'))}, 1};
        continue;
      }
      const std::string_view pli = plage.pli;
      table[octet] = {{pli[0], pli.size() > 1 ? pli[1] : '\0'},
                      static_cast<unsigned char>(pli.size())};
    }
  return table;
}

constexpr std::array<Pli, 256> kPlis = TablePlis();

const Pli& PliDe(char octet) { return kPlis[static_cast<unsigned char>(octet)]; }

}  // namespace

std::string PlierSansAccents(std::string_view texte) {
  std::string plie;
  plie.reserve(texte.size());
  for (const char octet : texte) plie += PliDe(octet).Vue();
  return plie;
}

RechercheSansAccents::RechercheSansAccents(std::string_view cherche)
    : plie_(PlierSansAccents(cherche)) {
  if (plie_.empty()) return;
  for (unsigned octet = 0; octet < 256; ++octet)
    commence_[octet] = kPlis[octet].octets[0] == plie_[0];
}

// The folded text is walked as it is folded, a ligature's two bytes one after the other, so that
// nothing is copied; a match may end within a ligature, which then belongs to it.
std::optional<std::size_t> RechercheSansAccents::FinDeCorrespondance(std::string_view texte,
                                                                     std::size_t debut) const {
  std::size_t position = debut;
  std::size_t dansLePli = 0;
  for (const char attendu : plie_) {
    if (position == texte.size()) return std::nullopt;
    const std::string_view pli = PliDe(texte[position]).Vue();
    if (pli[dansLePli] != attendu) return std::nullopt;
    if (++dansLePli == pli.size()) {
      dansLePli = 0;
      ++position;
    }
  }
  return dansLePli == 0 ? position : position + 1;
}

std::optional<Occurrence> RechercheSansAccents::Dans(std::string_view texte,
                                                     std::size_t depuis) const {
  if (depuis > texte.size()) return std::nullopt;
  if (plie_.empty()) return Occurrence{depuis, depuis};
  // Most positions are passed over on their first byte alone, which keeps a search through
  // millions of log lines as fast as a plain one.
  for (std::size_t debut = depuis; debut < texte.size(); ++debut) {
    if (!commence_[static_cast<unsigned char>(texte[debut])]) continue;
    if (const auto fin = FinDeCorrespondance(texte, debut)) return Occurrence{debut, *fin};
  }
  return std::nullopt;
}

}  // namespace morvalis
