// A block's lines are converted with a journal that only notes whether a line reports anything:
// such a line is left for the run, which reports it in its place.
#include "conversion/BlocLignes.h"

#include <utility>

namespace morvalis {

namespace {

class JournalEssai final : public JournalLignes {
 public:
  using JournalLignes::JournalLignes;
  void Signaler(Genre, std::string_view) override { aSignale_ = true; }
  void IgnorerLigne() override { aSignale_ = true; }
  // Whether anything was reported since the last call.
  bool Reprendre() { return std::exchange(aSignale_, false); }

 private:
  bool aSignale_ = false;
};

}  // namespace

void BlocLignes::Recommencer(std::int64_t premiereLigne) {
  premiereLigne_ = premiereLigne;
  source_.clear();
  fins_.clear();
  cible_.clear();
  laissees_.clear();
}

void BlocLignes::Ajouter(std::string_view ligne) {
  source_.append(ligne);
  fins_.push_back(source_.size());
}

std::string_view BlocLignes::Ligne(std::size_t indice) const {
  const std::size_t debut = indice == 0 ? 0 : fins_[indice - 1];
  return std::string_view(source_).substr(debut, fins_[indice] - debut);
}

void BlocLignes::Convertir(const Conversion& conversion, const OptionsConversion& options,
                           const TablesValeurs& tables) {
  JournalEssai essai(tables);
  EnregPoint point;
  std::string texte;
  LigneCible ligneCible(texte);
  for (std::size_t indice = 0; indice < fins_.size(); ++indice) {
    const std::string_view ligne = Ligne(indice);
    const bool prise = conversion.lireUsuelle(ligne, options, point) &&
                       conversion.ecrire(essai, ligne, options, point, ligneCible);
    if (essai.Reprendre() || !prise) {
      laissees_.push_back({indice, cible_.size()});
      continue;
    }
    cible_.append(texte);
    cible_.append("\r\n");
  }
}

}  // namespace morvalis
