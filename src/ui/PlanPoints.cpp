/*
 * Passes Qt's key, wheel and mouse events to the plan's model in widget pixels, after giving the
 * model the widget's current size. A change marks the picture stale and asks for a repaint;
 * painting redraws the pixel buffer only when it is stale, so a mere expose reuses the last one.
 * The scale bar's text is drawn by the widget over that picture, because its size depends on the
 * widget's font. A click that picks a point leaves as a signal with its line.
 */
#include "ui/PlanPoints.h"

#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "ui/TexteFenetre.h"
#include "ui/logique/ClavierPlan.h"

namespace morvalis {

namespace {

// One notch of the wheel, in the eighths of a degree that Qt counts.
constexpr double kHuitiemesParCran = 120;

PositionEcran Position(const QPointF& point) { return {point.x(), point.y()}; }

struct ToucheDuPlan {
  int touche;
  CommandeClavierPlan commande;
};
// Only the key code is compared, so an arrow pans with Shift or Ctrl held too.
constexpr ToucheDuPlan kTouches[] = {
    {Qt::Key_Plus, CommandeClavierPlan::Rapprocher},
    {Qt::Key_Equal, CommandeClavierPlan::Rapprocher},  // + without Shift on many keyboards
    {Qt::Key_Minus, CommandeClavierPlan::Eloigner},
    {Qt::Key_Left, CommandeClavierPlan::VersLaGauche},
    {Qt::Key_Right, CommandeClavierPlan::VersLaDroite},
    {Qt::Key_Up, CommandeClavierPlan::VersLeHaut},
    {Qt::Key_Down, CommandeClavierPlan::VersLeBas},
    {Qt::Key_Home, CommandeClavierPlan::VueDEnsemble},
};

}  // namespace

QString TexteBarre(const BarreEchelle& barre) {
  // Six significant digits without trailing zeros: 0.1 stays 0.1, while a million would take the
  // exponent form.
  return QLocale().toString(barre.valeur, 'g', 6) + u' ' + DepuisUtf8(barre.unite);
}

PlanPoints::PlanPoints(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("picPlan"));
  setMinimumSize(200, 150);
  // Moves then arrive only while a button is held.
  setMouseTracking(false);
  setCursor(Qt::OpenHandCursor);
  // A click or Tab gives the focus, without which no key would reach keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
}

QColor PlanPoints::Couleur(EtatPoint etat) { return QColor::fromRgb(CouleurDe(etat)); }

// A hidden widget's resizing reaches resizeEvent only once it shows: the model takes the size
// as it is whenever it is used.
ModelePlan& PlanPoints::ALaTaille() {
  modele_.Dimensionner(width(), height());
  return modele_;
}

void PlanPoints::Montrer(const PointsDuPlan* points) {
  ALaTaille().Montrer(points);
  Changer();
}

void PlanPoints::VoirTout() {
  ALaTaille().VoirTout();
  Changer();
}

void PlanPoints::Surligner(std::optional<std::int64_t> ligne) {
  // The size can wait here: paintEvent sets it before it draws.
  modele_.Surligner(ligne);
  Changer();
}

void PlanPoints::keyPressEvent(QKeyEvent* evenement) {
  for (const ToucheDuPlan& touche : kTouches)
    if (evenement->key() == touche.touche) {
      AppliquerClavier(ALaTaille(), touche.commande);
      Changer();
      evenement->accept();
      return;
    }
  QWidget::keyPressEvent(evenement);
}

void PlanPoints::Changer() {
  imageAJour_ = false;
  update();
}

void PlanPoints::paintEvent(QPaintEvent*) {
  const auto barre = ALaTaille().Barre();
  const QString texteBarre = barre ? TexteBarre(*barre) : QString();
  if (!imageAJour_) {
    // The model learns the text's width and ascent before it draws, and gives the text's position
    // afterwards; without a bar the width is 0.
    modele_.MesurerTexteBarre(fontMetrics().horizontalAdvance(texteBarre), fontMetrics().ascent());
    modele_.Dessiner(image_);
    imageAJour_ = true;
  }
  QPainter peintre(this);
  // Shown in place: the buffer's words are Qt's ARGB32 pixels.
  peintre.drawImage(
      0, 0,
      QImage(reinterpret_cast<const uchar*>(image_.pixels.data()), image_.largeur, image_.hauteur,
             image_.largeur * static_cast<int>(sizeof(CouleurArgb)), QImage::Format_ARGB32));
  if (barre) {
    const PositionEcran texte = modele_.PositionTexteBarre();
    peintre.setPen(Qt::black);
    peintre.drawText(QPointF(texte.x, texte.y), texteBarre);
  }
}

void PlanPoints::resizeEvent(QResizeEvent*) {
  ALaTaille();
  Changer();
}

void PlanPoints::wheelEvent(QWheelEvent* evenement) {
  // 240 gives 2 notches and a fine wheel's 60 gives half of one; a purely sideways turn gives 0
  // and changes nothing.
  const double crans = evenement->angleDelta().y() / kHuitiemesParCran;
  if (crans == 0) return;
  ALaTaille().Zoomer(crans, Position(evenement->position()));
  Changer();
  evenement->accept();
}

void PlanPoints::mousePressEvent(QMouseEvent* evenement) {
  if (evenement->button() == Qt::LeftButton) ALaTaille().Appuyer(Position(evenement->position()));
}

void PlanPoints::mouseMoveEvent(QMouseEvent* evenement) {
  if (!ALaTaille().Glisser(Position(evenement->position()))) return;
  setCursor(Qt::ClosedHandCursor);
  Changer();
}

void PlanPoints::mouseReleaseEvent(QMouseEvent* evenement) {
  if (evenement->button() != Qt::LeftButton) return;
  setCursor(Qt::OpenHandCursor);
  // The end of a drag yields no line, so panning never emits the signal.
  if (const auto ligne = ALaTaille().Relacher(Position(evenement->position())))
    emit PointChoisi(*ligne);
}

}  // namespace morvalis
