// The plan at low zoom, where many points fall on one pixel: each pixel shows the kind most of
// its points have, so that the refused points of a mostly written source do not paint the
// whole plan red, as drawing them last would.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/logique/ImagePlan.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

inline constexpr std::size_t kNombreEtatsPoint = 3;
// A count for each EtatPoint, by its value.
using ComptesEtats = std::array<std::int64_t, kNombreEtatsPoint>;

class DensitePlan {
 public:
  // Every pixel empty.
  void Dimensionner(int largeur, int hauteur);
  // A point on the pixel (x, y); nothing for one outside.
  void Ajouter(int x, int y, EtatPoint etat);

  // The kind the pixel shows: the most frequent of its points, the more telling one on a tie
  // (with messages, then written, then ignored); nothing for a pixel without points.
  std::optional<EtatPoint> EtatMontre(int x, int y) const;
  // The points placed on each pixel so far, all pixels together.
  const ComptesEtats& Totaux() const { return totaux_; }

  // Gives each pixel with points the plan's colour of the kind it shows (CouleurDe), in an image
  // of the same size; the other pixels keep theirs.
  void Peindre(ImagePlan& image) const;

 private:
  using ComptesPixel = std::array<std::uint32_t, kNombreEtatsPoint>;
  static std::optional<EtatPoint> EtatMontre(const ComptesPixel& comptes);

  int largeur_ = 0;
  int hauteur_ = 0;
  std::vector<ComptesPixel> pixels_;
  ComptesEtats totaux_{};
};

}  // namespace morvalis
