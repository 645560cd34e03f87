// The room reserved in the stream is taken, with its length, only when the line is validated.
#include "points/LigneCible.h"

namespace morvalis {

char* LigneCible::Reserver(std::size_t taille) {
  taille_ = taille;
  if (texte_ != nullptr) {
    texte_->resize(taille);
    return texte_->data();
  }
  char* place = flux_->ReserverLigne(taille);
  aLEcart_ = place == nullptr;
  return aLEcart_ ? ecart_ : place;
}

void LigneCible::Raccourcir(std::size_t taille) {
  taille_ = taille;
  if (texte_ != nullptr) texte_->resize(taille);
}

bool LigneCible::Valider() {
  if (texte_ != nullptr) return true;
  return !aLEcart_ && flux_->ValiderLigne(taille_);
}

}  // namespace morvalis
