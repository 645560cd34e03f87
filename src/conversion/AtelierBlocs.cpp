// One lock guards the queue and the blocks in conversion; a block is done once it is in neither.
#include "conversion/AtelierBlocs.h"

#include <algorithm>
#include <utility>

namespace morvalis {

AtelierBlocs::AtelierBlocs(unsigned ouvriers, std::function<void(BlocLignes&)> convertir)
    : convertir_(std::move(convertir)) {
  ouvriers_.reserve(ouvriers);
  for (unsigned i = 0; i < ouvriers; ++i) ouvriers_.emplace_back([this] { Travailler(); });
}

AtelierBlocs::~AtelierBlocs() {
  {
    const std::lock_guard garde(verrou_);
    fermeture_ = true;
    enAttente_.clear();
  }
  aFaire_.notify_all();
  ouvriers_.clear();  // joins
}

void AtelierBlocs::Confier(BlocLignes& bloc) {
  {
    const std::lock_guard garde(verrou_);
    enAttente_.push_back(&bloc);
  }
  aFaire_.notify_one();
}

// A block no thread has started yet is converted here rather than waited for.
void AtelierBlocs::Attendre(BlocLignes& bloc) {
  std::unique_lock garde(verrou_);
  if (const auto attente = std::find(enAttente_.begin(), enAttente_.end(), &bloc);
      attente != enAttente_.end()) {
    enAttente_.erase(attente);
    garde.unlock();
    convertir_(bloc);
    return;
  }
  fait_.wait(garde,
             [&] { return std::find(enCours_.begin(), enCours_.end(), &bloc) == enCours_.end(); });
}

void AtelierBlocs::Travailler() {
  std::unique_lock garde(verrou_);
  for (;;) {
    aFaire_.wait(garde, [&] { return fermeture_ || !enAttente_.empty(); });
    if (fermeture_) return;
    BlocLignes* bloc = enAttente_.front();
    enAttente_.pop_front();
    enCours_.push_back(bloc);
    garde.unlock();
    convertir_(*bloc);
    garde.lock();
    std::erase(enCours_, bloc);
    fait_.notify_all();
  }
}

}  // namespace morvalis
