/*
 * Sets up the options window for turning a .pts file into a .ptv one, with a single topic row, and
 * runs that conversion with the topic held in ThemeSituation when Convertir is called.
 */
#include "ui/frmConvertirPtDCEnPtVal.h"

#include "conversion/ConvertirPtDCEnPtVal.h"

namespace morvalis {

frmConvertirPtDCEnPtVal::frmConvertirPtDCEnPtVal(EtatGlobal& etat, const ServicesFenetre& services,
                                                 QWidget* parent)
    : frmOptionsConversion(etat, services,
                           QStringLiteral("Convertir fichier de points DC en points Val"),
                           QSize(430, 96), parent) {
  setObjectName(QStringLiteral("frmConvertirPtDCEnPtVal"));
  AjouterLigneTheme();
}

void frmConvertirPtDCEnPtVal::Convertir() {
  ExecuterConversion(GenreFormat::Pts, [this](EtatGlobal& etat) {
    return ConvertirPtDCEnPtVal(etat, ThemeSituation);
  });
}

}  // namespace morvalis
