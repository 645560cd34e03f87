// A plain pixel buffer that each front end shows as it is: rows top to bottom, each pixel a
// 32-bit 0xAARRGGBB word, opaque.
#pragma once

#include <cstdint>
#include <vector>

namespace morvalis {

using CouleurArgb = std::uint32_t;

constexpr CouleurArgb Argb(std::uint8_t rouge, std::uint8_t vert, std::uint8_t bleu) {
  return 0xFF000000u | (CouleurArgb(rouge) << 16) | (CouleurArgb(vert) << 8) | bleu;
}
inline constexpr CouleurArgb kBlanc = Argb(0xFF, 0xFF, 0xFF);
inline constexpr CouleurArgb kNoir = Argb(0, 0, 0);

struct ImagePlan {
  int largeur = 0;
  int hauteur = 0;
  std::vector<CouleurArgb> pixels;  // largeur * hauteur

  void Dimensionner(int l, int h) {
    largeur = l;
    hauteur = h;
    pixels.assign(static_cast<std::size_t>(l) * static_cast<std::size_t>(h), kBlanc);
  }
  CouleurArgb* Ligne(int y) { return pixels.data() + static_cast<std::size_t>(y) * largeur; }
  CouleurArgb Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * largeur + static_cast<std::size_t>(x)];
  }
  bool Contient(int x, int y) const { return x >= 0 && y >= 0 && x < largeur && y < hauteur; }
};

}  // namespace morvalis
