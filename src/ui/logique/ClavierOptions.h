// An option dialog from the keyboard: its lists top to bottom, then Convertir and Abandonner,
// in tab order; Enter for Convertir and Escape for Abandonner; the focus on the first list at
// every showing, never on the button last pressed; an access letter on each label, which
// reaches its list, and on each button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/logique/DialogueOptions.h"

namespace morvalis {

inline constexpr std::string_view kNomConvertir = "btnConvertir";
inline constexpr std::string_view kNomAbandonner = "btnAbandonner";

// A control's name, as the forms name them, and its caption with its access letter (UTF-8).
struct LibelleClavier {
  std::string_view nom;
  std::string libelle;
  bool operator==(const LibelleClavier&) const = default;
};

struct ClavierOptions {
  std::vector<std::string_view> tabulation;  // names, in tab order
  std::vector<LibelleClavier> libelles;      // the labels, then the buttons
  std::string_view parDefaut = kNomConvertir;    // Enter
  std::string_view annulation = kNomAbandonner;  // Escape
  std::string_view premierFocus;                 // at every showing
};

ClavierOptions ClavierDe(const DescriptionOptions& description);

}  // namespace morvalis
