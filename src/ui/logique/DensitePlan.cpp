/*
 * Counts the points of each kind per pixel, then picks a kind for each pixel when asked or when
 * painting. Dimensionner must come first: until then the grid is empty and Ajouter drops every
 * point.
 */
#include "ui/logique/DensitePlan.h"

#include <algorithm>

#include "ui/logique/ModelePlan.h"

namespace morvalis {

namespace {

// Who wins a tie, first to last.
constexpr EtatPoint kPlusParlantsDAbord[] = {EtatPoint::AvecMessages, EtatPoint::Ecrit,
                                             EtatPoint::Ignore};

// The value serves as an index into the count arrays, so it must stay below kNombreEtatsPoint.
std::size_t Rang(EtatPoint etat) { return static_cast<std::size_t>(etat); }

}  // namespace

void DensitePlan::Dimensionner(int largeur, int hauteur) {
  largeur_ = std::max(largeur, 0);
  hauteur_ = std::max(hauteur, 0);
  pixels_.assign(static_cast<std::size_t>(largeur_) * static_cast<std::size_t>(hauteur_), {});
  totaux_ = {};
}

void DensitePlan::Ajouter(int x, int y, EtatPoint etat) {
  // Without the test on x, a point just past the right edge would count on the next row's first
  // pixel.
  if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return;
  ++pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) +
            static_cast<std::size_t>(x)][Rang(etat)];
  ++totaux_[Rang(etat)];
}

std::optional<EtatPoint> DensitePlan::EtatMontre(const ComptesPixel& comptes) {
  std::optional<EtatPoint> montre;
  std::uint32_t plusGrand = 0;
  for (const EtatPoint etat : kPlusParlantsDAbord)
    if (comptes[Rang(etat)] > plusGrand) {
      // Only a strictly larger count takes over, so with 2 written and 2 ignored the written kind,
      // met first, stays.
      plusGrand = comptes[Rang(etat)];
      montre = etat;
    }
  return montre;
}

std::optional<EtatPoint> DensitePlan::EtatMontre(int x, int y) const {
  if (x < 0 || y < 0 || x >= largeur_ || y >= hauteur_) return std::nullopt;
  return EtatMontre(pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur_) +
                            static_cast<std::size_t>(x)]);
}

void DensitePlan::Peindre(ImagePlan& image) const {
  // Keeps the loop inside both arrays; positions agree only if the widths do.
  const std::size_t nombre = std::min(image.pixels.size(), pixels_.size());
  for (std::size_t i = 0; i < nombre; ++i)
    if (const auto etat = EtatMontre(pixels_[i])) image.pixels[i] = CouleurDe(*etat);
}

}  // namespace morvalis
