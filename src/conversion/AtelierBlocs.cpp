// A worker holds one block at a time, taken read and given back converted.
#include "conversion/AtelierBlocs.h"

#include <utility>

namespace morvalis {

AtelierBlocs::AtelierBlocs(unsigned ouvriers, AnneauBlocs& anneau,
                           std::function<void(BlocLignes&)> convertir)
    : anneau_(anneau), convertir_(std::move(convertir)) {
  ouvriers_.reserve(ouvriers);
  for (unsigned i = 0; i < ouvriers; ++i) ouvriers_.emplace_back([this] { Travailler(); });
}

AtelierBlocs::~AtelierBlocs() {
  anneau_.Arreter();
  ouvriers_.clear();  // joins
}

void AtelierBlocs::Travailler() {
  while (BlocLignes* bloc = anneau_.PrendreLu()) {
    convertir_(*bloc);
    anneau_.MarquerConverti(*bloc);
  }
}

}  // namespace morvalis
