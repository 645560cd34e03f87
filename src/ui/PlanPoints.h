// The plan of a source's points in a widget: the plan's model drawn as its pixel buffer, with
// the scale bar's text; the wheel, drags, clicks and the plan's keys go to the model.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "ui/logique/ModelePlan.h"

namespace morvalis {

// The scale bar's text, its value written the way of the user's language: "100 m", "2 km".
QString TexteBarre(const BarreEchelle& barre);

class PlanPoints final : public QWidget {
  Q_OBJECT

 public:
  explicit PlanPoints(QWidget* parent = nullptr);

  // The points live as long as the plan shows them; nothing for an empty plan.
  void Montrer(const PointsDuPlan* points);
  // Every point in view.
  void VoirTout();
  // The point of that source line ringed; nothing for none.
  void Surligner(std::optional<std::int64_t> ligne);

  static QColor Couleur(EtatPoint etat);
  const ModelePlan& Modele() const { return modele_; }

 signals:
  void PointChoisi(std::int64_t ligne);

 protected:
  void paintEvent(QPaintEvent* evenement) override;
  void resizeEvent(QResizeEvent* evenement) override;
  void wheelEvent(QWheelEvent* evenement) override;
  // +, − and the arrows zoom and pan, Home shows every point.
  void keyPressEvent(QKeyEvent* evenement) override;
  void mousePressEvent(QMouseEvent* evenement) override;
  void mouseMoveEvent(QMouseEvent* evenement) override;
  void mouseReleaseEvent(QMouseEvent* evenement) override;

 private:
  ModelePlan& ALaTaille();
  void Changer();

  ModelePlan modele_;
  ImagePlan image_;
  bool imageAJour_ = false;
};

}  // namespace morvalis
