// The libFuzzer entry of one target, named by MORVALIS_CIBLE_FUZZ when its fuzzer is built.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CiblesFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  MORVALIS_CIBLE_FUZZ(std::string_view(reinterpret_cast<const char*>(donnees), taille));
  return 0;
}
