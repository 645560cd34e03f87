#include "ui/logique/PlacementFenetre.h"

#include <algorithm>
#include <cmath>

namespace morvalis {

namespace {

// One axis: a stretch of the zone, or of the parent the window is centred on.
struct Segment {
  int debut;
  int longueur;
};

Segment Placer(int voulue, int minimale, Segment zone, Segment autour) {
  const int place = std::max(zone.longueur - 2 * kMargeEcran, 0);
  const int longueur = std::min(std::max(voulue, minimale), place);
  const int premier = zone.debut + kMargeEcran;
  const int dernier = zone.debut + zone.longueur - kMargeEcran - longueur;
  return {std::clamp(autour.debut + (autour.longueur - longueur) / 2, premier,
                     std::max(premier, dernier)),
          longueur};
}

}  // namespace

// A product that is a whole number in decimal stays it: 100 x 1.1 is 110.00000000000001.
Taille AlEchelle(Taille a96ppp, double facteur) {
  return {static_cast<int>(std::ceil(a96ppp.largeur * facteur - 1e-9)),
          static_cast<int>(std::ceil(a96ppp.hauteur * facteur - 1e-9))};
}

Rectangle PlacerFenetre(Taille voulue, Taille minimale, const Rectangle& zoneTravail,
                        const std::optional<Rectangle>& parent) {
  const Rectangle autour = parent.value_or(zoneTravail);
  const Segment x = Placer(voulue.largeur, minimale.largeur, {zoneTravail.x, zoneTravail.largeur},
                           {autour.x, autour.largeur});
  const Segment y = Placer(voulue.hauteur, minimale.hauteur, {zoneTravail.y, zoneTravail.hauteur},
                           {autour.y, autour.hauteur});
  return {x.debut, y.debut, x.longueur, y.longueur};
}

}  // namespace morvalis
