// The target line that a line writer fills: room reserved at its full length, then, if it is
// shorter, its final length. In a run the room is the target's own buffer, or the buffer of the
// block of lines being converted; in a test, a text.
// Defined here, for a run pays these calls on every line.
#pragma once

#include <cstddef>
#include <string>

#include "io/FluxEcriture.h"
#include "io/TamponOctets.h"

namespace morvalis {

class LigneCible {
 public:
  // No writer builds a longer line.
  static constexpr std::size_t kLongueurMaximale = 128;

  explicit LigneCible(FluxEcriture& flux) : flux_(&flux) {}
  // The text holds the last line reserved.
  explicit LigneCible(std::string& texte) : texte_(&texte) {}
  // Each line validated goes after what the buffer holds, ended by CR LF; a line reserved and
  // not validated leaves it as it was.
  explicit LigneCible(TamponOctets& lignes) : lignes_(&lignes) {}
  LigneCible(const LigneCible&) = delete;
  LigneCible& operator=(const LigneCible&) = delete;

  // Room for a line of `taille` bytes, at most kLongueurMaximale; never null. When the stream
  // cannot give it (it failed, or failed to empty its buffer), the line is built aside all the
  // same, so that its writer logs what it logs, and Valider then answers false.
  char* Reserver(std::size_t taille) {
    taille_ = taille;
    if (lignes_ != nullptr) return place_ = lignes_->Place(taille + 2);
    if (texte_ != nullptr) return Agrandir(taille);
    char* place = flux_->ReserverLigne(taille);
    aLEcart_ = place == nullptr;
    return aLEcart_ ? ecart_ : place;
  }
  // The line keeps only its first `taille` bytes.
  void Raccourcir(std::size_t taille);
  // Hands the line to the stream; false when the stream cannot take it.
  bool Valider() {
    if (lignes_ != nullptr) {
      place_[taille_] = '\r';
      place_[taille_ + 1] = '\n';
      lignes_->Ajouter(taille_ + 2);
      return true;
    }
    return texte_ != nullptr || (!aLEcart_ && flux_->ValiderLigne(taille_));
  }

 private:
  char* Agrandir(std::size_t taille);

  FluxEcriture* flux_ = nullptr;
  std::string* texte_ = nullptr;
  TamponOctets* lignes_ = nullptr;
  char* place_ = nullptr;  // the line reserved in lignes_
  std::size_t taille_ = 0;
  bool aLEcart_ = false;
  char ecart_[kLongueurMaximale];
};

}  // namespace morvalis
