// The options of the conversion .ptv to .ptp: the plan scale and the topic for situation points.
#pragma once

#include "ui/frmOptionsConversion.h"

namespace morvalis {

class frmConvertirPtValEnPtPrecFiab final : public frmOptionsConversion {
  Q_OBJECT

 public:
  frmConvertirPtValEnPtPrecFiab(DialogueOptions& logique, EtatGlobal& etat,
                                const ServicesFenetre& services, QWidget* parent)
      : frmOptionsConversion(logique, etat, services, parent),
        lblEchelle(Libelle(0)),
        lstEchelle(Liste(0)),
        lblTheme(Libelle(1)),
        lstTheme(Liste(1)) {}

  QLabel* lblEchelle;
  QComboBox* lstEchelle;
  QLabel* lblTheme;
  QComboBox* lstTheme;
};

}  // namespace morvalis
