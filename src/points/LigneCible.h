// The target line that a line writer fills: room reserved at its full length, then, if it is
// shorter, its final length. In a run the room is the target's own buffer; in a test, a text.
// Defined here, for a run pays these calls on every line.
#pragma once

#include <cstddef>
#include <string>

#include "io/FluxEcriture.h"

namespace morvalis {

class LigneCible {
 public:
  // No writer builds a longer line.
  static constexpr std::size_t kLongueurMaximale = 128;

  explicit LigneCible(FluxEcriture& flux) : flux_(&flux) {}
  // The text holds the last line reserved.
  explicit LigneCible(std::string& texte) : texte_(&texte) {}
  // Each line reserved goes after what the text holds, and Valider ends it with CR LF.
  struct ALaSuite {};
  LigneCible(std::string& texte, ALaSuite) : texte_(&texte), aLaSuite_(true) {}
  LigneCible(const LigneCible&) = delete;
  LigneCible& operator=(const LigneCible&) = delete;

  // Room for a line of `taille` bytes, at most kLongueurMaximale; never null. When the stream
  // cannot give it (it failed, or failed to empty its buffer), the line is built aside all the
  // same, so that its writer logs what it logs, and Valider then answers false.
  char* Reserver(std::size_t taille) {
    taille_ = taille;
    if (texte_ != nullptr) {
      debut_ = aLaSuite_ ? texte_->size() : 0;
      return Agrandir(taille);
    }
    char* place = flux_->ReserverLigne(taille);
    aLEcart_ = place == nullptr;
    return aLEcart_ ? ecart_ : place;
  }
  // The line keeps only its first `taille` bytes.
  void Raccourcir(std::size_t taille);
  // Hands the line to the stream; false when the stream cannot take it.
  bool Valider() {
    if (texte_ == nullptr) return !aLEcart_ && flux_->ValiderLigne(taille_);
    if (aLaSuite_) texte_->append("\r\n");
    return true;
  }

 private:
  char* Agrandir(std::size_t taille);

  FluxEcriture* flux_ = nullptr;
  std::string* texte_ = nullptr;
  bool aLaSuite_ = false;
  std::size_t debut_ = 0;  // where the line starts in the text
  std::size_t taille_ = 0;
  bool aLEcart_ = false;
  char ecart_[kLongueurMaximale];
};

}  // namespace morvalis
