// The plan of a source's points: east to the right, north up, the same scale both ways, each
// point in the colour of what the run made of its line. Wheel zoom about the pointer, drag to
// pan, a click picks the nearest point.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <cstdint>

#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

// The scale bar: a round length of ground and its length on screen.
struct BarreEchelle {
  double metres;
  int pixels;
  QString texte;
};
// The round length (1, 2 or 5 times a power of ten metres) nearest below `pixelsVoulus` pixels.
BarreEchelle ChoisirBarreEchelle(double metresParPixel, int pixelsVoulus);

class PlanPoints final : public QWidget {
  Q_OBJECT

 public:
  // Above this many points in view, each point is one pixel square and a pixel shows the
  // most telling of the points that fall on it.
  static constexpr std::size_t kPointsDessines = 20000;
  // How near, in pixels, a click must fall to pick a point.
  static constexpr double kRayonChoix = 6;

  explicit PlanPoints(QWidget* parent = nullptr);

  // The points live as long as the plan shows them; nothing for an empty plan.
  void Montrer(const PointsDuPlan* points);
  // Every point in view.
  void VoirTout();

  static QColor Couleur(EtatPoint etat);
  QPointF VersEcran(double est, double nord) const;
  // East and north of a position on the plan.
  QPointF VersTerrain(QPointF position) const;
  double MetresParPixel() const { return metresParPixel_; }
  // The point nearest to the position, within kRayonChoix pixels; nullptr when none.
  const PointPlan* PointSous(QPointF position) const;

 signals:
  void PointChoisi(std::int64_t ligne);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void wheelEvent(QWheelEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  void Dessiner();
  void DessinerPoints(QImage& image, std::vector<const PointPlan*>& visibles) const;
  void DessinerPixels(QImage& image) const;
  void DessinerBarre(QPainter& peintre) const;
  void Changer();

  const PointsDuPlan* points_ = nullptr;
  double centreEst_ = 0;
  double centreNord_ = 0;
  double metresParPixel_ = 1;
  bool vueChoisie_ = false;
  QImage image_;
  bool imageAJour_ = false;
  QPointF appui_;
  QPointF dernier_;
  bool glisse_ = false;
  bool appuye_ = false;
};

}  // namespace morvalis
