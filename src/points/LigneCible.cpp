// A text in place of the stream holds each line as it is reserved and shortened.
#include "points/LigneCible.h"

namespace morvalis {

char* LigneCible::Agrandir(std::size_t taille) {
  texte_->resize(taille);
  return texte_->data();
}

void LigneCible::Raccourcir(std::size_t taille) {
  taille_ = taille;
  if (texte_ != nullptr) texte_->resize(taille);
}

}  // namespace morvalis
