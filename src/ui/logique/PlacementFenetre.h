// Where a window opens: whole on the screen it opens on, at any scale factor, however long the
// paths it shows. Sizes and positions are in the front end's own pixels, those of the screen's
// geometry (device-independent for Qt, physical for a per-monitor-aware Win32 window).
#pragma once

#include <optional>

namespace morvalis {

struct Taille {
  int largeur = 0;
  int hauteur = 0;
  bool operator==(const Taille&) const = default;
};

struct Rectangle {
  int x = 0;
  int y = 0;
  int largeur = 0;
  int hauteur = 0;
  bool operator==(const Rectangle&) const = default;
};

// What a window keeps free of the work area's edges.
inline constexpr int kMargeEcran = 8;

// A size given at 96 dots per inch, at the screen's scale factor; a part of a pixel is a pixel.
Taille AlEchelle(Taille a96ppp, double facteur);

// The frame of a window about to be shown: its wanted size, no larger than the work area of its
// screen less the margin on each side, and no smaller than its minimum where the screen allows
// it; centred on its parent, or on the work area without one; then moved as little as needed to
// lie wholly on the work area.
Rectangle PlacerFenetre(Taille voulue, Taille minimale, const Rectangle& zoneTravail,
                        const std::optional<Rectangle>& parent);

}  // namespace morvalis
