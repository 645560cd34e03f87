// The option of the conversion .pts to .ptv: the topic for situation points.
#pragma once

#include "ui/frmOptionsConversion.h"

namespace morvalis {

class frmConvertirPtDCEnPtVal final : public frmOptionsConversion {
  Q_OBJECT

 public:
  frmConvertirPtDCEnPtVal(DialogueOptions& logique, EtatGlobal& etat,
                          const ServicesFenetre& services, QWidget* parent)
      : frmOptionsConversion(logique, etat, services, parent),
        lblTheme(Libelle(0)),
        lstTheme(Liste(0)) {}

  QLabel* lblTheme;
  QComboBox* lstTheme;
};

}  // namespace morvalis
