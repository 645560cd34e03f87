// One lock guards the free blocks, the blocks read and the two flags; the source and the block
// being read belong to the thread alone.
#include "conversion/LecteurBlocs.h"

#include <utility>

namespace morvalis {

LecteurBlocs::LecteurBlocs(FluxLecture& source, std::size_t octetsParBloc, AtelierBlocs& atelier,
                           BlocLignes& premier, std::vector<BlocLignes*> libres)
    : source_(source),
      octetsParBloc_(octetsParBloc),
      atelier_(atelier),
      libres_(std::move(libres)),
      lus_{&premier},
      fil_([this] { Lire(); }) {}

LecteurBlocs::~LecteurBlocs() {
  Arreter();
  fil_.join();
}

BlocLignes* LecteurBlocs::Suivant() {
  std::unique_lock garde(verrou_);
  changement_.wait(garde, [&] { return fin_ || !lus_.empty(); });
  if (lus_.empty()) return nullptr;
  BlocLignes* bloc = lus_.front();
  lus_.pop_front();
  return bloc;
}

void LecteurBlocs::Rendre(BlocLignes& bloc) {
  {
    const std::lock_guard garde(verrou_);
    libres_.push_back(&bloc);
  }
  changement_.notify_all();
}

void LecteurBlocs::Arreter() {
  {
    const std::lock_guard garde(verrou_);
    arret_ = true;
  }
  changement_.notify_all();
}

void LecteurBlocs::Lire() {
  for (;;) {
    BlocLignes* bloc = nullptr;
    {
      std::unique_lock garde(verrou_);
      changement_.wait(garde, [&] { return arret_ || !libres_.empty(); });
      if (arret_) break;
      bloc = libres_.back();
      libres_.pop_back();
    }
    if (!source_.LireLignes(bloc->Recommencer(), octetsParBloc_)) break;
    atelier_.Confier(*bloc);
    {
      const std::lock_guard garde(verrou_);
      lus_.push_back(bloc);
    }
    changement_.notify_all();
  }
  {
    const std::lock_guard garde(verrou_);
    fin_ = true;
  }
  changement_.notify_all();
}

}  // namespace morvalis
