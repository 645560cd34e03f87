// The options of the conversion .ptv to .ptp: the plan scale and the topic for situation points.
#pragma once

#include "ui/frmOptionsConversion.h"

namespace morvalis {

class frmConvertirPtValEnPtPrecFiab final : public frmOptionsConversion {
  Q_OBJECT

 public:
  frmConvertirPtValEnPtPrecFiab(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent);

  QLabel* lblEchelle;
  QComboBox* lstEchelle;

  // 1 to 6 for the scales 250, 500, 1000, 2000, 4000 and 5000.
  std::int16_t CodeEchelle = 0;

 private:
  void Convertir() override;
};

}  // namespace morvalis
