#include "io/NomTemporaire.h"

#include <random>

namespace morvalis {

std::string NomTemporaireCache() {
  static constexpr char kChiffres[] = "0123456789abcdefghijklmnopqrstuv";
  std::random_device aleas;
  std::string nom = ".morvalis-";
  for (unsigned bits = aleas(), i = 0; i < 6; ++i, bits >>= 5) nom += kChiffres[bits & 31];
  return nom + ".tmp";
}

}  // namespace morvalis
