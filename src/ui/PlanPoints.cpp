#include "ui/PlanPoints.h"

#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

constexpr int kMarge = 12;
// Below the points, room for the scale bar, so that it never covers one in the overall view.
constexpr int kMargeBarre = 40;
constexpr double kRayonPoint = 3;
// A press that moves further than this is a drag, not a click.
constexpr double kSeuilGlisser = 4;
// One notch of the wheel (120 eighths of a degree) zooms by this factor, from a millimetre to
// a hundred kilometres a pixel.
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

}  // namespace

BarreEchelle ChoisirBarreEchelle(double metresParPixel, int pixelsVoulus) {
  const double voulus = metresParPixel * pixelsVoulus;
  double puissance = std::pow(10.0, std::floor(std::log10(voulus)));
  double metres = puissance;
  for (double facteur : {2.0, 5.0, 10.0})
    if (puissance * facteur <= voulus) metres = puissance * facteur;
  const int pixels = static_cast<int>(std::lround(metres / metresParPixel));
  const QString texte = metres >= 1000
                            ? QStringLiteral("%1 km").arg(QLocale().toString(metres / 1000, 'g', 6))
                            : QStringLiteral("%1 m").arg(QLocale().toString(metres, 'g', 6));
  return {metres, pixels, texte};
}

PlanPoints::PlanPoints(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picPlan"));
  setMinimumSize(200, 150);
  setMouseTracking(false);
  setCursor(Qt::OpenHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

QColor PlanPoints::Couleur(EtatPoint etat) {
  switch (etat) {
    case EtatPoint::Ecrit:
      return QColor(0x1F, 0x5F, 0xBF);
    case EtatPoint::AvecMessages:
      return QColor(0xD0, 0x10, 0x10);
    case EtatPoint::Ignore:
      return QColor(0xA0, 0xA0, 0xA0);
  }
  return Qt::black;
}

void PlanPoints::Montrer(const PointsDuPlan* points) {
  points_ = points;
  vueChoisie_ = false;
  VoirTout();
}

void PlanPoints::VoirTout() {
  vueChoisie_ = true;
  metresParPixel_ = 1;
  centreEst_ = centreNord_ = 0;
  if (points_ != nullptr && !points_->points.empty()) {
    double estMin = points_->points.front().est, estMax = estMin;
    double nordMin = points_->points.front().nord, nordMax = nordMin;
    for (const PointPlan& point : points_->points) {
      estMin = std::min(estMin, point.est);
      estMax = std::max(estMax, point.est);
      nordMin = std::min(nordMin, point.nord);
      nordMax = std::max(nordMax, point.nord);
    }
    const double largeur = std::max(1, width() - 2 * kMarge);
    const double hauteur = std::max(1, height() - kMarge - kMargeBarre);
    const double echelle = std::max((estMax - estMin) / largeur, (nordMax - nordMin) / hauteur);
    // A single point, or points on one spot: one metre a pixel.
    if (echelle > 0) metresParPixel_ = echelle;
    centreEst_ = (estMin + estMax) / 2;
    // The middle of the points goes to the middle of the room above the bar.
    centreNord_ = (nordMin + nordMax) / 2 - (kMargeBarre - kMarge) / 2.0 * metresParPixel_;
  }
  Changer();
}

QPointF PlanPoints::VersEcran(double est, double nord) const {
  return {width() / 2.0 + (est - centreEst_) / metresParPixel_,
          height() / 2.0 - (nord - centreNord_) / metresParPixel_};
}

QPointF PlanPoints::VersTerrain(QPointF position) const {
  return {centreEst_ + (position.x() - width() / 2.0) * metresParPixel_,
          centreNord_ - (position.y() - height() / 2.0) * metresParPixel_};
}

const PointPlan* PlanPoints::PointSous(QPointF position) const {
  if (points_ == nullptr) return nullptr;
  const PointPlan* plusProche = nullptr;
  double meilleure = kRayonChoix * kRayonChoix;
  for (const PointPlan& point : points_->points) {
    const QPointF ecart = VersEcran(point.est, point.nord) - position;
    const double distance = ecart.x() * ecart.x() + ecart.y() * ecart.y();
    // On a tie the more telling point wins, as it is the one drawn on top.
    if (distance < meilleure || (plusProche != nullptr && distance == meilleure &&
                                 Priorite(point.etat) > Priorite(plusProche->etat))) {
      meilleure = distance;
      plusProche = &point;
    }
  }
  return plusProche;
}

void PlanPoints::Changer() {
  imageAJour_ = false;
  update();
}

// Close up, each point is a disc, drawn kind after kind; further out the points are thinned to
// one pixel square each, so that a million points cost one pass and no painter call apiece.
void PlanPoints::Dessiner() {
  image_ = QImage(size(), QImage::Format_RGB32);
  image_.fill(Qt::white);
  imageAJour_ = true;
  if (points_ == nullptr) return;
  std::vector<const PointPlan*> visibles;
  const QRectF vue = QRectF(rect()).adjusted(-kRayonPoint, -kRayonPoint, kRayonPoint, kRayonPoint);
  for (const PointPlan& point : points_->points) {
    if (!vue.contains(VersEcran(point.est, point.nord))) continue;
    if (visibles.size() == kPointsDessines) {
      DessinerPixels(image_);
      return;
    }
    visibles.push_back(&point);
  }
  DessinerPoints(image_, visibles);
}

void PlanPoints::DessinerPoints(QImage& image, std::vector<const PointPlan*>& visibles) const {
  std::stable_sort(visibles.begin(), visibles.end(), [](const PointPlan* a, const PointPlan* b) {
    return Priorite(a->etat) < Priorite(b->etat);
  });
  QPainter peintre(&image);
  peintre.setRenderHint(QPainter::Antialiasing);
  peintre.setPen(Qt::NoPen);
  for (const PointPlan* point : visibles) {
    peintre.setBrush(Couleur(point->etat));
    peintre.drawEllipse(VersEcran(point->est, point->nord), kRayonPoint, kRayonPoint);
  }
}

void PlanPoints::DessinerPixels(QImage& image) const {
  const int largeur = image.width();
  const int hauteur = image.height();
  std::vector<std::uint8_t> priorites(static_cast<std::size_t>(largeur) * hauteur, 0);
  for (const PointPlan& point : points_->points) {
    const QPointF ecran = VersEcran(point.est, point.nord);
    // Tested before the conversion to int: far off screen, a position does not fit one.
    if (!(ecran.x() >= 0 && ecran.y() >= 0 && ecran.x() < largeur && ecran.y() < hauteur)) continue;
    const int x = static_cast<int>(ecran.x());
    const int y = static_cast<int>(ecran.y());
    auto& priorite = priorites[static_cast<std::size_t>(y) * largeur + x];
    priorite = std::max<std::uint8_t>(priorite, static_cast<std::uint8_t>(Priorite(point.etat)));
  }
  const auto priorite = [&](int x, int y) -> std::uint8_t {
    if (x < 0 || y < 0) return 0;
    return priorites[static_cast<std::size_t>(y) * largeur + x];
  };
  const QRgb couleurs[] = {qRgb(255, 255, 255), Couleur(EtatPoint::Ignore).rgb(),
                           Couleur(EtatPoint::Ecrit).rgb(), Couleur(EtatPoint::AvecMessages).rgb()};
  // Each point is a square of two by two pixels; where squares overlap, the stronger kind wins.
  for (int y = 0; y < hauteur; ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < largeur; ++x) {
      const std::uint8_t plusForte = std::max(
          {priorite(x, y), priorite(x - 1, y), priorite(x, y - 1), priorite(x - 1, y - 1)});
      if (plusForte != 0) ligne[x] = couleurs[plusForte];
    }
  }
}

void PlanPoints::DessinerBarre(QPainter& peintre) const {
  const BarreEchelle barre = ChoisirBarreEchelle(metresParPixel_, 120);
  const int gauche = kMarge;
  const int bas = height() - kMarge;
  peintre.setPen(QPen(Qt::black, 2));
  peintre.drawLine(gauche, bas, gauche + barre.pixels, bas);
  peintre.drawLine(gauche, bas - 5, gauche, bas);
  peintre.drawLine(gauche + barre.pixels, bas - 5, gauche + barre.pixels, bas);
  peintre.drawText(QPoint(gauche, bas - 8), barre.texte);
}

void PlanPoints::paintEvent(QPaintEvent*) {
  if (!vueChoisie_) VoirTout();
  if (!imageAJour_ || image_.size() != size()) Dessiner();
  QPainter peintre(this);
  peintre.drawImage(0, 0, image_);
  if (points_ != nullptr && !points_->points.empty()) DessinerBarre(peintre);
}

void PlanPoints::resizeEvent(QResizeEvent*) { Changer(); }

void PlanPoints::wheelEvent(QWheelEvent* evenement) {
  const double crans = evenement->angleDelta().y() / 120.0;
  if (crans == 0) return;
  const QPointF position = evenement->position();
  const QPointF terrain = VersTerrain(position);
  metresParPixel_ = std::clamp(metresParPixel_ / std::pow(kFacteurCran, crans), kMetresParPixelMin,
                               kMetresParPixelMax);
  // The ground under the pointer stays under it.
  centreEst_ = terrain.x() - (position.x() - width() / 2.0) * metresParPixel_;
  centreNord_ = terrain.y() + (position.y() - height() / 2.0) * metresParPixel_;
  Changer();
  evenement->accept();
}

void PlanPoints::mousePressEvent(QMouseEvent* evenement) {
  if (evenement->button() != Qt::LeftButton) return;
  appuye_ = true;
  glisse_ = false;
  appui_ = dernier_ = evenement->position();
}

void PlanPoints::mouseMoveEvent(QMouseEvent* evenement) {
  if (!appuye_) return;
  const QPointF position = evenement->position();
  if (!glisse_ && (position - appui_).manhattanLength() < kSeuilGlisser) return;
  if (!glisse_) setCursor(Qt::ClosedHandCursor);
  glisse_ = true;
  const QPointF deplacement = position - dernier_;
  dernier_ = position;
  centreEst_ -= deplacement.x() * metresParPixel_;
  centreNord_ += deplacement.y() * metresParPixel_;
  Changer();
}

void PlanPoints::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() != Qt::LeftButton || !appuye_) return;
  appuye_ = false;
  setCursor(Qt::OpenHandCursor);
  if (glisse_) return;
  if (const PointPlan* point = PointSous(evenement->position())) emit PointChoisi(point->ligne);
}

}  // namespace morvalis
