// Bytes in a buffer that grows, keeping them, and never fills its new room beforehand: only what
// is written into it is ever touched.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace morvalis {

class TamponOctets {
 public:
  std::string_view Vue() const { return {octets_.get(), taille_}; }
  std::size_t Taille() const { return taille_; }
  void Reserver(std::size_t capacite) {
    if (capacite <= capacite_) return;
    capacite = std::max(capacite, 2 * capacite_);
    auto plusGrand = std::make_unique_for_overwrite<char[]>(capacite);
    if (taille_ > 0) std::memcpy(plusGrand.get(), octets_.get(), taille_);
    octets_ = std::move(plusGrand);
    capacite_ = capacite;
  }
  // Room for `taille` more bytes after those held; Ajouter then tells how many were written.
  char* Place(std::size_t taille) {
    Reserver(taille_ + taille);
    return octets_.get() + taille_;
  }
  void Ajouter(std::size_t ecrits) { taille_ += ecrits; }
  void Ajouter(std::string_view octets) {
    if (octets.empty()) return;
    std::memcpy(Place(octets.size()), octets.data(), octets.size());
    taille_ += octets.size();
  }
  // Keeps the first `taille` bytes.
  void Garder(std::size_t taille) { taille_ = taille; }
  void Enlever(std::size_t position) {
    std::memmove(octets_.get() + position, octets_.get() + position + 1, taille_ - position - 1);
    --taille_;
  }
  void Vider() { taille_ = 0; }

 private:
  std::unique_ptr<char[]> octets_;
  std::size_t taille_ = 0;
  std::size_t capacite_ = 0;
};

}  // namespace morvalis
