// The two conversion option dialogs apart from their drawing: their captions, rows and items,
// the codes each choice gives, their defaults, and their life. The buttons hide a dialog, which
// keeps its choices; its close box unloads it, and the next showing starts from the defaults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "points/GenreFormat.h"
#include "ui/logique/ConversionDemandee.h"

namespace morvalis {

// An item of a drop-down list and the code its choice gives.
struct ChoixListe {
  std::string_view texte;
  std::int32_t code;
};

// The conversion variable a row sets.
enum class VariableOption { CodeEchelle, ThemeSituation };

// One row: a label and its drop-down list, named as the forms name their controls.
struct LigneOptions {
  std::string_view nomLibelle;
  std::string_view libelle;  // UTF-8
  std::string_view nomListe;
  std::span<const ChoixListe> choix;
  VariableOption variable;
};

inline constexpr std::string_view kLibelleConvertir = "Convertir";
inline constexpr std::string_view kLibelleAbandonner = "Abandonner";

struct DescriptionOptions {
  GenreFormat source;
  GenreFormat cible;
  std::string_view nom;    // the form's name
  std::string_view titre;  // UTF-8
  int largeur;             // client area at 96 dots per inch
  int hauteur;
  std::span<const LigneOptions> lignes;  // top to bottom, and in tab order after the buttons
};

// The dialog of a source of this kind; null for a source that converts without options.
const DescriptionOptions* DescriptionOptionsDe(GenreFormat source);

// A loaded dialog. Creating it is the load step: every list on its first item, every variable
// at that item's code.
class DialogueOptions {
 public:
  explicit DialogueOptions(const DescriptionOptions& description);

  const DescriptionOptions& Description() const { return *description_; }
  // The selected item of each row.
  std::size_t Selection(std::size_t ligne) const { return selections_[ligne]; }
  // A choice in a row's list, the user's or the program's.
  void Choisir(std::size_t ligne, std::size_t rang);

  std::int16_t CodeEchelle() const { return CodeEchelle_; }
  std::int32_t ThemeSituation() const { return ThemeSituation_; }

  bool EstMontre() const { return montre_; }
  void Montrer() { montre_ = true; }
  void Cacher() { montre_ = false; }
  // Convertir: the dialog hides and hands over its conversion with its options.
  ConversionDemandee Convertir();
  // Abandonner: the dialog hides; nothing runs.
  void Abandonner() { Cacher(); }

 private:
  const DescriptionOptions* description_;
  std::vector<std::size_t> selections_;
  std::int16_t CodeEchelle_ = 0;
  std::int32_t ThemeSituation_ = 0;
  bool montre_ = false;
};

}  // namespace morvalis
