// The option of the conversion .pts to .ptv: the topic for situation points.
#pragma once

#include "ui/frmOptionsConversion.h"

namespace morvalis {

class frmConvertirPtDCEnPtVal final : public frmOptionsConversion {
  Q_OBJECT

 public:
  frmConvertirPtDCEnPtVal(EtatGlobal& etat, const ServicesFenetre& services, QWidget* parent);

 private:
  void Convertir() override;
};

}  // namespace morvalis
