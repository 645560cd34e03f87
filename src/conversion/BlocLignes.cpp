// A block's lines are converted with a journal that only notes whether a line reports anything:
// such a line is left for the run, which reports it in its place.
#include "conversion/BlocLignes.h"

#include <algorithm>
#include <utility>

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
  cible_.reserve(2 * octets);
  debuts_.reserve(octets / kLigneCourte);
  fins_.reserve(octets / kLigneCourte);
  laissees_.reserve(octets / kLigneCourte);
}

TamponOctets& BlocLignes::Recommencer() {
  source_.Vider();
  debuts_.clear();
  fins_.clear();
  cible_.clear();
  laissees_.clear();
  ignorees_ = 0;
  return source_;
}

// CR LF, a lone LF and a lone CR each end a line, as the reader has it; only the last line may
// have no end. The next CR and the next LF are each looked for once, whatever the mix of ends.
void BlocLignes::Decouper() {
  const std::string_view texte = source_.Vue();
  std::size_t prochainCr = texte.find('\r');
  std::size_t prochainLf = texte.find('\n');
  std::size_t debut = 0;
  while (debut < texte.size()) {
    if (prochainCr < debut) prochainCr = texte.find('\r', debut);
    if (prochainLf < debut) prochainLf = texte.find('\n', debut);
    const std::size_t fin = std::min({prochainCr, prochainLf, texte.size()});
    debuts_.push_back(debut);
    fins_.push_back(fin);
    debut = fin + (fin == prochainCr && prochainLf == fin + 1 ? 2 : 1);
  }
}

void BlocLignes::Convertir(const Conversion& conversion, const OptionsConversion& options,
                           const TablesValeurs& tables) {
  Decouper();
  JournalEssai essai(tables);
  EnregPoint point;
  LigneCible ligneCible(cible_, LigneCible::ALaSuite{});
  for (std::size_t indice = 0; indice < fins_.size(); ++indice) {
    const std::string_view ligne = Ligne(indice);
    const std::size_t position = cible_.size();
    const bool lue = conversion.lireUsuelle(ligne, options, point);
    const bool ecrite = lue && conversion.ecrire(essai, ligne, options, point, ligneCible);
    const bool ignoree = essai.Ignoree();
    const bool laissee = essai.Reprendre() || !(ecrite || ignoree);
    if (!laissee && !ignoree) {
      ligneCible.Valider();
      continue;
    }
    cible_.resize(position);
    if (laissee)
      laissees_.push_back({indice, position});
    else
      ++ignorees_;
  }
}

}  // namespace morvalis
