// The plan of a source's points apart from its window: east to the right, north up, the same
// scale both ways, each point in the colour of what the run made of its line; fit to the view,
// zoom about a point, pan, the point under a position, thinning and the scale bar; drawn into an
// ImagePlan. Positions are in pixels of the view, from its top left corner.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/logique/DensitePlan.h"
#include "ui/logique/ImagePlan.h"
#include "ui/logique/LegendePlan.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

struct PositionEcran {
  double x;
  double y;
};
struct PositionTerrain {
  double est;
  double nord;
};

CouleurArgb CouleurDe(EtatPoint etat);

// The scale bar: a round length of ground, its length on screen, and how to read it (the front
// end writes `valeur` the way of the user's language, then the unit).
struct BarreEchelle {
  double metres;
  int pixels;
  double valeur;
  std::string_view unite;  // "m" or "km"
};
// The round length (1, 2 or 5 times a power of ten metres) nearest below `pixelsVoulus` pixels.
BarreEchelle ChoisirBarreEchelle(double metresParPixel, int pixelsVoulus);

class ModelePlan {
 public:
  // Above this many points in view, each point is a pixel, and a pixel shows the kind most of
  // its points have (DensitePlan).
  static constexpr std::size_t kPointsDessines = 20000;
  // How near, in pixels, a click must fall to pick a point.
  static constexpr double kRayonChoix = 6;
  // Where the scale bar stands, and its wanted length.
  static constexpr int kMarge = 12;
  static constexpr int kLongueurBarre = 120;

  // The points live as long as the plan shows them; null for an empty plan. Every point is put
  // in view, and kept in view by each new size until the user zooms or pans, so that the plan
  // fills its view however the window settles its size when first shown.
  void Montrer(const PointsDuPlan* points);
  void Dimensionner(int largeur, int hauteur);
  int Largeur() const { return largeur_; }
  int Hauteur() const { return hauteur_; }
  // Every point in view, above the scale bar, and kept so by a new size.
  void VoirTout();

  // What each colour stands for, with its count of points.
  const std::vector<EntreeLegende>& Legende() const { return legende_; }

  // The point of that source line is drawn ringed; nothing for none.
  void Surligner(std::optional<std::int64_t> ligne) { surligne_ = ligne; }
  std::optional<std::int64_t> Surligne() const { return surligne_; }

  PositionEcran VersEcran(double est, double nord) const;
  PositionTerrain VersTerrain(PositionEcran position) const;
  double MetresParPixel() const { return metresParPixel_; }

  // `crans` wheel notches (positive: closer) about `autour`, whose ground stays under it; the
  // scale stops at a millimetre and at a hundred kilometres a pixel.
  void Zoomer(double crans, PositionEcran autour);
  // The ground moves with the pointer.
  void Deplacer(double dx, double dy);
  // The point nearest to the position within kRayonChoix pixels, the more telling on a tie;
  // null when none.
  const PointPlan* PointSous(PositionEcran position) const;

  // The pointer: a press, its moves, its release. A press that moves further than a few pixels
  // pans; one that does not picks the point under it, whose line number the release gives.
  void Appuyer(PositionEcran position);
  // True when the view moved.
  bool Glisser(PositionEcran position);
  std::optional<std::int64_t> Relacher(PositionEcran position);
  bool Glisse() const { return glisse_; }

  // The size of the bar's text in the front end's font: the bar and its text stand on a light
  // box of that width at least, readable over a dense plan.
  void MesurerTexteBarre(int largeur, int hauteur);
  // The points, the ring of the highlighted one, and the scale bar's box and lines; the front
  // end writes the bar's text at PositionTexteBarre().
  void Dessiner(ImagePlan& image);
  // The bar, when there are points to measure.
  std::optional<BarreEchelle> Barre() const;
  // The left end of the text's base line.
  PositionEcran PositionTexteBarre() const;

 private:
  void DessinerPoints(ImagePlan& image, std::vector<const PointPlan*>& visibles) const;
  void DessinerPixels(ImagePlan& image) const;
  void DessinerSurligne(ImagePlan& image) const;
  void DessinerBarre(ImagePlan& image) const;

  const PointsDuPlan* points_ = nullptr;
  int largeur_ = 0;
  int hauteur_ = 0;
  double centreEst_ = 0;
  double centreNord_ = 0;
  double metresParPixel_ = 1;
  PositionEcran appui_{};
  PositionEcran dernier_{};
  bool appuye_ = false;
  bool glisse_ = false;
  bool suitLaTaille_ = true;
  std::vector<EntreeLegende> legende_;
  std::optional<std::int64_t> surligne_;
  int largeurTexteBarre_ = 0;
  int hauteurTexteBarre_ = 0;
};

}  // namespace morvalis
