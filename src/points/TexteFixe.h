// A short text held in the record itself: the fields read from fixed columns are never wider
// than their window, so that a line's texts are copied into the point without an allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string_view>

namespace morvalis {

// Copies `n` bytes, at most 16, as two copies of a word that may overlap: a length known only
// when the program runs then costs no call.
[[gnu::always_inline]] inline void CopierTexteCourt(char* vers, const char* depuis,
                                                    std::size_t n) {
  const auto deuxCopies = [vers, depuis, n](auto mot) {
    std::memcpy(&mot, depuis, sizeof mot);
    std::memcpy(vers, &mot, sizeof mot);
    std::memcpy(&mot, depuis + n - sizeof mot, sizeof mot);
    std::memcpy(vers + n - sizeof mot, &mot, sizeof mot);
  };
  if (n >= 8) deuxCopies(std::uint64_t{});
  else if (n >= 4) deuxCopies(std::uint32_t{});
  else if (n >= 2) deuxCopies(std::uint16_t{});
  else if (n == 1) *vers = *depuis;
}

template <std::size_t Capacite>
class TexteFixe {
  static_assert(Capacite <= 255);

 public:
  constexpr TexteFixe() = default;
  // A longer text keeps its first Capacite characters; no reader gives one.
  TexteFixe(std::string_view texte) { assign(texte); }
  TexteFixe& operator=(std::string_view texte) {
    assign(texte);
    return *this;
  }

  // Inlined: every line read copies three texts, whose call cost as much as their copy.
  [[gnu::always_inline]] void assign(std::string_view texte) {
    // A whole window, the usual case, is copied in a fixed number of bytes.
    if (texte.size() >= Capacite) {
      std::memcpy(caracteres_, texte.data(), Capacite);
      taille_ = Capacite;
    } else {
      // An empty window may have no characters to point at at all: nothing is copied then.
      if constexpr (Capacite <= 16)
        CopierTexteCourt(caracteres_, texte.data(), texte.size());
      else if (!texte.empty())
        std::memcpy(caracteres_, texte.data(), texte.size());
      taille_ = static_cast<std::uint8_t>(texte.size());
    }
  }

  constexpr const char* data() const { return caracteres_; }
  constexpr std::size_t size() const { return taille_; }
  constexpr bool empty() const { return taille_ == 0; }
  constexpr operator std::string_view() const { return {caracteres_, taille_}; }

  friend bool operator==(const TexteFixe& a, const TexteFixe& b) {
    return std::string_view(a) == std::string_view(b);
  }
  friend bool operator==(const TexteFixe& a, std::string_view b) {
    return std::string_view(a) == b;
  }
  friend std::ostream& operator<<(std::ostream& flux, const TexteFixe& texte) {
    return flux << std::string_view(texte);
  }

 private:
  char caracteres_[Capacite] = {};
  std::uint8_t taille_ = 0;
};

}  // namespace morvalis
