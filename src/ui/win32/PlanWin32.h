// The plan of a source's points in a child window: the logic's model draws into a pixel buffer
// that the window shows as it is; the wheel zooms about the pointer, a drag pans, a click picks
// the point under it.
#pragma once

#include <cstdint>
#include <functional>

#include "ui/logique/ImagePlan.h"
#include "ui/logique/ModelePlan.h"
#include "ui/win32/Fenetre.h"

namespace morvalis::win32 {

class PlanWin32 final : public Fenetre {
 public:
  // `choisir` gets the line number of a point picked by a click.
  PlanWin32(HWND parent, int identifiant, std::function<void(std::int64_t)> choisir);

  ModelePlan& Modele() { return modele_; }
  // The plan as last drawn.
  const ImagePlan& Image() const { return image_; }
  // Draws the model anew.
  void Redessiner();

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;
  void Disposer(int largeur, int hauteur) override;

 private:
  void Peindre();

  ModelePlan modele_;
  ImagePlan image_;
  std::function<void(std::int64_t)> choisir_;
};

}  // namespace morvalis::win32
