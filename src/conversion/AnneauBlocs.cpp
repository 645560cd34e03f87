// The ranks tell every state but one apart: ranks in [aLivrer_, aConvertir_) are being converted
// or converted, in [aConvertir_, aLire_) read, the others free or, for rank aLire_, being read.
// Each move then wakes at most the one waiter it can let on, and only when it can: the reading
// thread, once it has found the ring full, only when half the ring is free again.
#include "conversion/AnneauBlocs.h"

#include <algorithm>

namespace morvalis {

AnneauBlocs::AnneauBlocs(std::size_t nombre, std::size_t octetsParBloc)
    : blocs_(std::max<std::size_t>(nombre, 1)),
      etats_(blocs_.size(), EtatBloc::Libre),
      lotLecture_(std::max<std::size_t>(blocs_.size() / 2, 1)) {
  for (BlocLignes& bloc : blocs_) bloc.Reserver(octetsParBloc);
}

std::size_t AnneauBlocs::Indice(const BlocLignes& bloc) const {
  return static_cast<std::size_t>(&bloc - blocs_.data());
}

EtatBloc AnneauBlocs::Etat(const BlocLignes& bloc) const {
  const std::lock_guard garde(verrou_);
  return etats_[Indice(bloc)];
}

BlocLignes* AnneauBlocs::PrendreLibre() {
  std::unique_lock garde(verrou_);
  if (aLire_ == aLivrer_ + blocs_.size()) {
    lectureEnAttente_ = true;
    libre_.wait(garde,
                [&] { return arret_ || aLire_ + lotLecture_ <= aLivrer_ + blocs_.size(); });
    lectureEnAttente_ = false;
  }
  if (arret_) return nullptr;
  const std::size_t indice = IndiceDuRang(aLire_);
  etats_[indice] = EtatBloc::EnLecture;
  return &blocs_[indice];
}

void AnneauBlocs::MarquerLu(BlocLignes& bloc) {
  bool prochainALivrer = false;
  {
    const std::lock_guard garde(verrou_);
    etats_[Indice(bloc)] = EtatBloc::Lu;
    prochainALivrer = aLire_++ == aLivrer_;
  }
  lu_.notify_one();
  if (prochainALivrer) livrable_.notify_one();
}

void AnneauBlocs::FinirLecture(BlocLignes* pris) {
  {
    const std::lock_guard garde(verrou_);
    if (pris != nullptr) etats_[Indice(*pris)] = EtatBloc::Libre;
    finLecture_ = true;
  }
  lu_.notify_all();
  livrable_.notify_one();
}

BlocLignes* AnneauBlocs::PrendreLu() {
  std::unique_lock garde(verrou_);
  lu_.wait(garde, [&] { return arret_ || finLecture_ || aConvertir_ < aLire_; });
  if (arret_ || aConvertir_ == aLire_) return nullptr;
  const std::size_t indice = IndiceDuRang(aConvertir_++);
  etats_[indice] = EtatBloc::EnConversion;
  return &blocs_[indice];
}

void AnneauBlocs::MarquerConverti(BlocLignes& bloc) {
  bool prochainALivrer = false;
  {
    const std::lock_guard garde(verrou_);
    const std::size_t indice = Indice(bloc);
    etats_[indice] = EtatBloc::Converti;
    prochainALivrer = indice == IndiceDuRang(aLivrer_);
  }
  if (prochainALivrer) livrable_.notify_one();
}

// A rank is read and untaken only when every worker is busy or behind: the run then converts
// the first such rather than wait, the next one in order or a later one. A block read does not
// wake the run: a worker waiting for it takes it sooner.
AnneauBlocs::Prochain AnneauBlocs::ProchainALivrer() {
  std::unique_lock garde(verrou_);
  const auto pret = [&] {
    if (arret_) return true;
    if (aLivrer_ == aLire_) return finLecture_;
    return etats_[IndiceDuRang(aLivrer_)] != EtatBloc::EnConversion || aConvertir_ < aLire_;
  };
  livrable_.wait(garde, pret);
  if (arret_ || aLivrer_ == aLire_) return {nullptr, false, false};
  const std::size_t suivant = IndiceDuRang(aLivrer_);
  if (etats_[suivant] == EtatBloc::Converti) return {&blocs_[suivant], false, true};
  const std::size_t indice = IndiceDuRang(aConvertir_++);
  etats_[indice] = EtatBloc::EnConversion;
  return {&blocs_[indice], true, indice == suivant};
}

void AnneauBlocs::Liberer(BlocLignes& bloc) {
  bool lectureEnAttente = false;
  {
    const std::lock_guard garde(verrou_);
    etats_[Indice(bloc)] = EtatBloc::Libre;
    ++aLivrer_;
    lectureEnAttente = lectureEnAttente_ && aLire_ + lotLecture_ == aLivrer_ + blocs_.size();
  }
  if (lectureEnAttente) libre_.notify_one();
}

void AnneauBlocs::Arreter() {
  {
    const std::lock_guard garde(verrou_);
    arret_ = true;
  }
  libre_.notify_all();
  lu_.notify_all();
  livrable_.notify_all();
}

}  // namespace morvalis
