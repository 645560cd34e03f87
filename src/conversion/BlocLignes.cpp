// A block's lines are converted with a journal that only notes whether a line reports anything:
// such a line is left for the run, which reports it in its place.
#include "conversion/BlocLignes.h"

#include <algorithm>
#include <bit>
#include <cstring>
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

// The ends among the last bytes of the text, from `debut`, seen beside blanks, which end no
// line. Out of line: it runs once a block.
[[gnu::noinline]] std::uint64_t FinsDesDerniersOctets(std::string_view texte, std::size_t debut) {
  char reste[64];
  std::memset(reste, ' ', sizeof reste);
  std::memcpy(reste, texte.data() + debut, texte.size() - debut);
  return FinsParmi64(reste);
}

}  // namespace

void BlocLignes::Reserver(std::size_t octets) {
  // Lines of 64 bytes or more, target lines at most twice as long as their source lines; beyond
  // 1 MiB, the room is taken as it is needed.
  constexpr std::size_t kLigneCourte = 64;
  octets = std::min<std::size_t>(octets, 1 << 20);
  source_.Reserver(octets + LigneCible::kLongueurMaximale);
  cible_.Reserver(2 * octets);
  lignes_.reserve(octets / kLigneCourte);
  laissees_.reserve(octets / kLigneCourte);
}

TamponOctets& BlocLignes::Recommencer() {
  source_.Vider();
  lignes_.clear();
  cible_.Vider();
  laissees_.clear();
  ignorees_ = 0;
  pointFinal_ = nullptr;
  return source_;
}

// CR LF, a lone LF and a lone CR each end a line, as the reader has it; only the last line may
// have no end. The ends are taken 64 bytes at a time from a mask, in which the bits before the
// next line's start, the LF of a CR LF, are dropped.
void BlocLignes::Decouper() {
  const std::string_view texte = source_.Vue();
  std::size_t debut = 0;
  for (std::size_t base = 0; base < texte.size(); base += 64) {
    std::uint64_t fins = texte.size() - base >= 64 ? FinsParmi64(texte.data() + base)
                                                   : FinsDesDerniersOctets(texte, base);
    if (debut > base) fins &= ~std::uint64_t{0} << (debut - base);
    while (fins != 0) {
      const std::size_t fin = base + static_cast<std::size_t>(std::countr_zero(fins));
      lignes_.push_back({debut, fin});
      const bool crLf = fin + 1 < texte.size() && texte[fin] == '\r' && texte[fin + 1] == '\n';
      debut = fin + (crLf ? 2 : 1);
      const std::size_t vus = debut - base;
      fins = vus >= 64 ? 0 : fins & (~std::uint64_t{0} << vus);
    }
  }
  if (debut < texte.size()) {
    lignes_.push_back({debut, texte.size()});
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
  for (std::size_t indice = 0; indice < lignes_.size(); ++indice) {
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
