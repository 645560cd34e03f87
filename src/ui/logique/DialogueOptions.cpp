/*
 * The two option dialogs are described by constant tables, and a loaded dialog is a pointer into
 * them plus, for each row, the index of its selected item. Choisir alone turns an index into a
 * conversion code, and the constructor goes through it as well, so the indexes and codes agree
 * from the start. Convertir hides the dialog and copies those codes into the request.
 */
#include "ui/logique/DialogueOptions.h"

namespace morvalis {

namespace {

constexpr ChoixListe kEchelles[] = {{"250", 1},  {"500", 2},  {"1000", 3},
                                    {"2000", 4}, {"4000", 5}, {"5000", 6}};
constexpr ChoixListe kThemes[] = {{"CS", 2}, {"OD", 3}};

constexpr LigneOptions kLigneEchelle{"lblEchelle", "Echelle du plan:", "lstEchelle", kEchelles,
                                     VariableOption::CodeEchelle};
constexpr LigneOptions kLigneTheme{"lblTheme", "Thème pour Points de situation:", "lstTheme",
                                   kThemes, VariableOption::ThemeSituation};

// The order here is the row number that Choisir and Selection take: row 0 is the scale in this
// dialog but the theme in the one below.
constexpr LigneOptions kLignesPtv[] = {kLigneEchelle, kLigneTheme};
constexpr LigneOptions kLignesPts[] = {kLigneTheme};

constexpr DescriptionOptions kDialogues[] = {
    {GenreFormat::Ptv, GenreFormat::Ptp, "frmConvertirPtValEnPtPrecFiab",
     "Convertir fichier de points Val en points Préc/Fiab", 457, 99, kLignesPtv},
    {GenreFormat::Pts, GenreFormat::Ptv, "frmConvertirPtDCEnPtVal",
     "Convertir fichier de points DC en points Val", 430, 96, kLignesPts},
};

}  // namespace

const DescriptionOptions* DescriptionOptionsDe(GenreFormat source) {
  for (const DescriptionOptions& dialogue : kDialogues)
    if (dialogue.source == source) return &dialogue;
  return nullptr;
}

DialogueOptions::DialogueOptions(const DescriptionOptions& description)
    : description_(&description), selections_(description.lignes.size(), 0) {
  // Item 0 of each row stores its code, here 1 and 2 for a .ptv source. The .pts dialog has no
  // scale row, so its CodeEchelle_ stays 0.
  for (std::size_t ligne = 0; ligne < selections_.size(); ++ligne) Choisir(ligne, 0);
}

void DialogueOptions::Choisir(std::size_t ligne, std::size_t rang) {
  // Neither index is checked: `ligne` must be below the number of rows and `rang` below the number
  // of items in that row.
  const LigneOptions& options = description_->lignes[ligne];
  selections_[ligne] = rang;
  const std::int32_t code = options.choix[rang].code;
  switch (options.variable) {
    case VariableOption::CodeEchelle:
      // The narrowing loses nothing, as the scale codes run from 1 to 6.
      CodeEchelle_ = static_cast<std::int16_t>(code);
      break;
    case VariableOption::ThemeSituation:
      ThemeSituation_ = code;
      break;
  }
}

ConversionDemandee DialogueOptions::Convertir() {
  Cacher();
  return {description_->source, description_->cible, CodeEchelle_, ThemeSituation_};
}

}  // namespace morvalis
