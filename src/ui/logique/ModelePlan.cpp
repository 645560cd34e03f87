#include "ui/logique/ModelePlan.h"

#include <algorithm>
#include <cmath>

namespace morvalis {

namespace {

// Below the points, room for the scale bar, so that it never covers one in the overall view.
constexpr int kMargeBarre = 40;
constexpr double kRayonPoint = 3;
// A press that moves further than this (in x plus y) is a drag, not a click.
constexpr double kSeuilGlisser = 4;
// One wheel notch zooms by this factor.
constexpr double kFacteurCran = 1.25;
constexpr double kMetresParPixelMin = 1e-3;
constexpr double kMetresParPixelMax = 1e5;

// The order in which the kinds are drawn: the last drawn stays visible.
int Priorite(EtatPoint etat) {
  switch (etat) {
    case EtatPoint::Ignore:
      return 1;
    case EtatPoint::Ecrit:
      return 2;
    case EtatPoint::AvecMessages:
      return 3;
  }
  return 0;
}

// A disc of kRayonPoint: the pixels whose centre lies within it.
void DessinerDisque(ImagePlan& image, PositionEcran centre, CouleurArgb couleur) {
  const int haut = static_cast<int>(std::floor(centre.y - kRayonPoint));
  const int gauche = static_cast<int>(std::floor(centre.x - kRayonPoint));
  const int cote = static_cast<int>(2 * kRayonPoint) + 2;
  for (int y = std::max(haut, 0); y < std::min(haut + cote, image.hauteur); ++y)
    for (int x = std::max(gauche, 0); x < std::min(gauche + cote, image.largeur); ++x) {
      const double dx = x + 0.5 - centre.x;
      const double dy = y + 0.5 - centre.y;
      if (dx * dx + dy * dy <= kRayonPoint * kRayonPoint) image.Ligne(y)[x] = couleur;
    }
}

// Around the scale bar and its text.
constexpr int kBordBoite = 4;

// Three quarters white over what is there: the points under the box still show, faintly.
void EclaircirRectangle(ImagePlan& image, int gauche, int haut, int largeur, int hauteur) {
  const auto eclaircir = [](CouleurArgb couleur, int decalage) {
    const CouleurArgb composante = (couleur >> decalage) & 0xFFu;
    return ((0xFFu * 3 + composante) / 4) << decalage;
  };
  for (int y = std::max(haut, 0); y < std::min(haut + hauteur, image.hauteur); ++y)
    for (int x = std::max(gauche, 0); x < std::min(gauche + largeur, image.largeur); ++x) {
      CouleurArgb& pixel = image.Ligne(y)[x];
      pixel = 0xFF000000u | eclaircir(pixel, 16) | eclaircir(pixel, 8) | eclaircir(pixel, 0);
    }
}

void RemplirRectangle(ImagePlan& image, int gauche, int haut, int largeur, int hauteur,
                      CouleurArgb couleur) {
  for (int y = std::max(haut, 0); y < std::min(haut + hauteur, image.hauteur); ++y)
    for (int x = std::max(gauche, 0); x < std::min(gauche + largeur, image.largeur); ++x)
      image.Ligne(y)[x] = couleur;
}

}  // namespace

CouleurArgb CouleurDe(EtatPoint etat) {
  switch (etat) {
    case EtatPoint::Ecrit:
      return Argb(0x1F, 0x5F, 0xBF);
    case EtatPoint::AvecMessages:
      return Argb(0xD0, 0x10, 0x10);
    case EtatPoint::Ignore:
      return Argb(0xA0, 0xA0, 0xA0);
  }
  return kNoir;
}

BarreEchelle ChoisirBarreEchelle(double metresParPixel, int pixelsVoulus) {
  const double voulus = metresParPixel * pixelsVoulus;
  const double puissance = std::pow(10.0, std::floor(std::log10(voulus)));
  double metres = puissance;
  for (double facteur : {2.0, 5.0, 10.0})
    if (puissance * facteur <= voulus) metres = puissance * facteur;
  const int pixels = static_cast<int>(std::lround(metres / metresParPixel));
  if (metres >= 1000) return {metres, pixels, metres / 1000, "km"};
  return {metres, pixels, metres, "m"};
}

void ModelePlan::Montrer(const PointsDuPlan* points) {
  points_ = points;
  surligne_.reset();
  legende_ = points_ == nullptr ? std::vector<EntreeLegende>{}
                                : morvalis::Legende(CompterEtats(points_->points),
                                                    points_->illisibles);
  VoirTout();
}

void ModelePlan::Dimensionner(int largeur, int hauteur) {
  const bool change = largeur != largeur_ || hauteur != hauteur_;
  largeur_ = largeur;
  hauteur_ = hauteur;
  if (change && suitLaTaille_) VoirTout();
}

void ModelePlan::VoirTout() {
  suitLaTaille_ = true;
  metresParPixel_ = 1;
  centreEst_ = centreNord_ = 0;
  if (points_ == nullptr || points_->points.empty()) return;
  double estMin = points_->points.front().est, estMax = estMin;
  double nordMin = points_->points.front().nord, nordMax = nordMin;
  for (const PointPlan& point : points_->points) {
    estMin = std::min(estMin, point.est);
    estMax = std::max(estMax, point.est);
    nordMin = std::min(nordMin, point.nord);
    nordMax = std::max(nordMax, point.nord);
  }
  const double largeur = std::max(1, largeur_ - 2 * kMarge);
  const double hauteur = std::max(1, hauteur_ - kMarge - kMargeBarre);
  const double echelle = std::max((estMax - estMin) / largeur, (nordMax - nordMin) / hauteur);
  // A single point, or points on one spot: one metre a pixel.
  if (echelle > 0) metresParPixel_ = echelle;
  centreEst_ = (estMin + estMax) / 2;
  // The middle of the points goes to the middle of the room above the bar.
  centreNord_ = (nordMin + nordMax) / 2 - (kMargeBarre - kMarge) / 2.0 * metresParPixel_;
}

PositionEcran ModelePlan::VersEcran(double est, double nord) const {
  return {largeur_ / 2.0 + (est - centreEst_) / metresParPixel_,
          hauteur_ / 2.0 - (nord - centreNord_) / metresParPixel_};
}

PositionTerrain ModelePlan::VersTerrain(PositionEcran position) const {
  return {centreEst_ + (position.x - largeur_ / 2.0) * metresParPixel_,
          centreNord_ - (position.y - hauteur_ / 2.0) * metresParPixel_};
}

void ModelePlan::Zoomer(double crans, PositionEcran autour) {
  suitLaTaille_ = false;
  const PositionTerrain terrain = VersTerrain(autour);
  metresParPixel_ = std::clamp(metresParPixel_ / std::pow(kFacteurCran, crans), kMetresParPixelMin,
                               kMetresParPixelMax);
  centreEst_ = terrain.est - (autour.x - largeur_ / 2.0) * metresParPixel_;
  centreNord_ = terrain.nord + (autour.y - hauteur_ / 2.0) * metresParPixel_;
}

void ModelePlan::Deplacer(double dx, double dy) {
  suitLaTaille_ = false;
  centreEst_ -= dx * metresParPixel_;
  centreNord_ += dy * metresParPixel_;
}

const PointPlan* ModelePlan::PointSous(PositionEcran position) const {
  if (points_ == nullptr) return nullptr;
  const PointPlan* plusProche = nullptr;
  double meilleure = kRayonChoix * kRayonChoix;
  for (const PointPlan& point : points_->points) {
    const PositionEcran ecran = VersEcran(point.est, point.nord);
    const double dx = ecran.x - position.x;
    const double dy = ecran.y - position.y;
    const double distance = dx * dx + dy * dy;
    // On a tie the more telling point wins, as it is the one drawn on top.
    if (distance < meilleure || (plusProche != nullptr && distance == meilleure &&
                                 Priorite(point.etat) > Priorite(plusProche->etat))) {
      meilleure = distance;
      plusProche = &point;
    }
  }
  return plusProche;
}

void ModelePlan::Appuyer(PositionEcran position) {
  appuye_ = true;
  glisse_ = false;
  appui_ = dernier_ = position;
}

bool ModelePlan::Glisser(PositionEcran position) {
  if (!appuye_) return false;
  if (!glisse_ && std::abs(position.x - appui_.x) + std::abs(position.y - appui_.y) < kSeuilGlisser)
    return false;
  glisse_ = true;
  Deplacer(position.x - dernier_.x, position.y - dernier_.y);
  dernier_ = position;
  return true;
}

std::optional<std::int64_t> ModelePlan::Relacher(PositionEcran position) {
  if (!appuye_) return std::nullopt;
  appuye_ = false;
  if (glisse_) return std::nullopt;
  if (const PointPlan* point = PointSous(position)) return point->ligne;
  return std::nullopt;
}

// Close up, each point is a disc, drawn kind after kind; further out each point is a pixel and
// a pixel shows what most of its points are, so that a million points cost one pass.
void ModelePlan::Dessiner(ImagePlan& image) {
  image.Dimensionner(largeur_, hauteur_);
  if (points_ == nullptr) return;
  std::vector<const PointPlan*> visibles;
  bool eclairci = false;
  for (const PointPlan& point : points_->points) {
    const PositionEcran ecran = VersEcran(point.est, point.nord);
    if (ecran.x < -kRayonPoint || ecran.y < -kRayonPoint || ecran.x > largeur_ + kRayonPoint ||
        ecran.y > hauteur_ + kRayonPoint)
      continue;
    if (visibles.size() == kPointsDessines) {
      eclairci = true;
      break;
    }
    visibles.push_back(&point);
  }
  if (eclairci)
    DessinerPixels(image);
  else
    DessinerPoints(image, visibles);
  DessinerSurligne(image);
  DessinerBarre(image);
}

void ModelePlan::DessinerPoints(ImagePlan& image, std::vector<const PointPlan*>& visibles) const {
  std::stable_sort(visibles.begin(), visibles.end(), [](const PointPlan* a, const PointPlan* b) {
    return Priorite(a->etat) < Priorite(b->etat);
  });
  for (const PointPlan* point : visibles)
    DessinerDisque(image, VersEcran(point->est, point->nord), CouleurDe(point->etat));
}

void ModelePlan::DessinerPixels(ImagePlan& image) const {
  DensitePlan densite;
  densite.Dimensionner(image.largeur, image.hauteur);
  for (const PointPlan& point : points_->points) {
    const PositionEcran ecran = VersEcran(point.est, point.nord);
    // Tested before the conversion to int: far off screen, a position does not fit one.
    if (!(ecran.x >= 0 && ecran.y >= 0 && ecran.x < image.largeur && ecran.y < image.hauteur))
      continue;
    densite.Ajouter(static_cast<int>(ecran.x), static_cast<int>(ecran.y), point.etat);
  }
  densite.Peindre(image);
}

// A black ring outside the point's disc, where it shows over any neighbour.
void ModelePlan::DessinerSurligne(ImagePlan& image) const {
  if (!surligne_) return;
  const auto point = std::find_if(points_->points.begin(), points_->points.end(),
                                  [&](const PointPlan& p) { return p.ligne == *surligne_; });
  if (point == points_->points.end()) return;
  const PositionEcran centre = VersEcran(point->est, point->nord);
  constexpr double kInterieur = kRayonPoint + 2;
  constexpr double kExterieur = kRayonPoint + 4;
  const int gauche = static_cast<int>(std::floor(centre.x - kExterieur));
  const int haut = static_cast<int>(std::floor(centre.y - kExterieur));
  const int cote = static_cast<int>(2 * kExterieur) + 2;
  for (int y = std::max(haut, 0); y < std::min(haut + cote, image.hauteur); ++y)
    for (int x = std::max(gauche, 0); x < std::min(gauche + cote, image.largeur); ++x) {
      const double dx = x + 0.5 - centre.x;
      const double dy = y + 0.5 - centre.y;
      const double carre = dx * dx + dy * dy;
      if (carre >= kInterieur * kInterieur && carre <= kExterieur * kExterieur)
        image.Ligne(y)[x] = kNoir;
    }
}

std::optional<BarreEchelle> ModelePlan::Barre() const {
  if (points_ == nullptr || points_->points.empty()) return std::nullopt;
  return ChoisirBarreEchelle(metresParPixel_, kLongueurBarre);
}

PositionEcran ModelePlan::PositionTexteBarre() const {
  return {double(kMarge), double(hauteur_ - kMarge - 8)};
}

void ModelePlan::MesurerTexteBarre(int largeur, int hauteur) {
  largeurTexteBarre_ = largeur;
  hauteurTexteBarre_ = hauteur;
}

// A line two pixels thick at the bottom left, with a tick at each end, on a light box that
// holds the text above it too.
void ModelePlan::DessinerBarre(ImagePlan& image) const {
  const auto barre = Barre();
  if (!barre) return;
  const int gauche = kMarge;
  const int bas = hauteur_ - kMarge;
  const int haut = static_cast<int>(PositionTexteBarre().y) - hauteurTexteBarre_;
  EclaircirRectangle(image, gauche - kBordBoite, haut - kBordBoite,
                     std::max(barre->pixels, largeurTexteBarre_) + 2 * kBordBoite,
                     bas + kBordBoite - (haut - kBordBoite));
  RemplirRectangle(image, gauche - 1, bas - 1, barre->pixels + 2, 2, kNoir);
  RemplirRectangle(image, gauche - 1, bas - 6, 2, 6, kNoir);
  RemplirRectangle(image, gauche + barre->pixels - 1, bas - 6, 2, 6, kNoir);
}

}  // namespace morvalis
