// A block's lines are converted with a journal that only notes whether a line reports anything:
// such a line is left for the run, which reports it in its place.
#include "conversion/BlocLignes.h"

#include <algorithm>
#include <utility>

#include "io/FinDeLigne.h"

namespace morvalis {

namespace {

class JournalEssai final : public JournalLignes {
 public:
  using JournalLignes::JournalLignes;
  void Signaler(Genre, std::string_view) override { aSignale_ = true; }
  void IgnorerLigne() override { ignoree_ = true; }
  // Whether anything was reported, and whether the line was left out, since the last call.
  bool Reprendre() {
    ignoree_ = false;
    return std::exchange(aSignale_, false);
  }
  bool Ignoree() const { return ignoree_; }

 private:
  bool aSignale_ = false;
  bool ignoree_ = false;
};

}  // namespace

void BlocLignes::Reserver(std::size_t octets) {
  // Lines of 64 bytes or more, target lines at most twice as long as their source lines; beyond
  // 1 MiB, the room is taken as it is needed.
  constexpr std::size_t kLigneCourte = 64;
  octets = std::min<std::size_t>(octets, 1 << 20);
  source_.Reserver(octets + LigneCible::kLongueurMaximale);
  cible_.Reserver(2 * octets);
  debuts_.reserve(octets / kLigneCourte);
  fins_.reserve(octets / kLigneCourte);
  laissees_.reserve(octets / kLigneCourte);
}

TamponOctets& BlocLignes::Recommencer() {
  source_.Vider();
  debuts_.clear();
  fins_.clear();
  cible_.Vider();
  laissees_.clear();
  ignorees_ = 0;
  pointFinal_ = nullptr;
  return source_;
}

// CR LF, a lone LF and a lone CR each end a line, as the reader has it; only the last line may
// have no end.
void BlocLignes::Decouper() {
  const std::string_view texte = source_.Vue();
  std::size_t debut = 0;
  while (debut < texte.size()) {
    const std::size_t fin = ProchaineFinDeLigne(texte, debut);
    debuts_.push_back(debut);
    fins_.push_back(fin);
    const bool crLf = fin + 1 < texte.size() && texte[fin] == '\r' && texte[fin + 1] == '\n';
    debut = fin + (crLf ? 2 : 1);
  }
}

// Out of the loop, which seldom needs it.
[[gnu::noinline]] void BlocLignes::Laisser(const LigneLaissee& laissee) {
  laissees_.push_back(laissee);
}

void BlocLignes::Convertir(const Conversion& conversion, const OptionsConversion& options,
                           const TablesValeurs& tables) {
  Decouper();
  JournalEssai essai(tables);
  LigneCible ligneCible(cible_);
  // The last line the usual reader took and the next line's trial, in turns: a line it takes
  // sets every field the writer uses, whatever the point held.
  EnregPoint* derniereLue = &lus_[0];
  EnregPoint* essaiPoint = &lus_[1];
  bool precedenteLue = false;
  for (std::size_t indice = 0; indice < fins_.size(); ++indice) {
    const std::string_view ligne = Ligne(indice);
    const bool lue = conversion.lireUsuelle(ligne, options, *essaiPoint);
    const bool ecrite = lue && conversion.ecrire(essai, ligne, options, *essaiPoint, ligneCible);
    const bool ignoree = essai.Ignoree();
    const bool laissee = essai.Reprendre() || !(ecrite || ignoree);
    if (!laissee && !ignoree) {
      ligneCible.Valider();
      std::swap(derniereLue, essaiPoint);
      precedenteLue = true;
      continue;
    }
    if (laissee)
      Laisser({indice, cible_.Taille(), lue, precedenteLue, lue ? *essaiPoint : *derniereLue});
    else
      ++ignorees_;
    if (lue) std::swap(derniereLue, essaiPoint);
    precedenteLue = lue;
  }
  pointFinal_ = precedenteLue ? derniereLue : nullptr;
}

}  // namespace morvalis
