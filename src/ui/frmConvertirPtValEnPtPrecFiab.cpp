/*
 * Sets up the options window for turning a .ptv file into a .ptp one, with a plan scale row above
 * a topic row. The scale row's callback keeps the chosen code in CodeEchelle, and Convertir passes
 * it on with ThemeSituation.
 */
#include "ui/frmConvertirPtValEnPtPrecFiab.h"

#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

// The engine gets the code, not the scale itself: "1000" gives 3.
constexpr ChoixListe kEchelles[] = {{"250", 1},  {"500", 2},  {"1000", 3},
                                    {"2000", 4}, {"4000", 5}, {"5000", 6}};

}  // namespace

frmConvertirPtValEnPtPrecFiab::frmConvertirPtValEnPtPrecFiab(EtatGlobal& etat,
                                                             const ServicesFenetre& services,
                                                             QWidget* parent)
    : frmOptionsConversion(etat, services,
                           QStringLiteral("Convertir fichier de points Val en points Préc/Fiab"),
                           QSize(457, 99), parent),
      lblEchelle(Nommer(new QLabel(QStringLiteral("Echelle du plan:"), this), "lblEchelle")),
      lstEchelle(Nommer(new QComboBox(this), "lstEchelle")) {
  setObjectName(QStringLiteral("frmConvertirPtValEnPtPrecFiab"));
  // The codes run from 1 to 6, so narrowing them to 16 bits loses nothing.
  AjouterLigne(lblEchelle, lstEchelle, kEchelles,
               [this](std::int32_t code) { CodeEchelle = static_cast<std::int16_t>(code); });
  AjouterLigneTheme();
}

void frmConvertirPtValEnPtPrecFiab::Convertir() {
  ExecuterConversion(GenreFormat::Ptv, [this](EtatGlobal& etat) {
    return ConvertirPtValEnPtPrecFiab(etat, CodeEchelle, ThemeSituation);
  });
}

}  // namespace morvalis
