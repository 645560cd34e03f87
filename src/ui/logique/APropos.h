// The About box apart from its drawing: its texts, and the start of the system information tool
// that the registry names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/Registre.h"
#include "state/Services.h"
#include "ui/logique/ExistenceFichiers.h"
#include "ui/logique/LanceurProgramme.h"

namespace morvalis {

// The texts set at load, UTF-8.
struct TextesAPropos {
  std::string titreFenetre;  // "A propos de " and the title
  std::string titre;
  std::string version;  // "Version 0.5.5"
  std::string description;
  std::string avertissement;
};
TextesAPropos TextesDeLAPropos();

inline constexpr std::string_view kLibelleSysInfo = "&System Info...";
// The client area at 96 dots per inch.
inline constexpr int kLargeurAPropos = 382;
inline constexpr int kHauteurAPropos = 237;

// The tool's path from the registry's first place, else from its second if the file is there.
std::optional<std::string> TrouverSysInfo(Registre& registre, ExistenceFichiers& existence);

// Starts the tool, or says in a box titled with the program's title that there is none.
void StartSysInfo(Registre& registre, ExistenceFichiers& existence, LanceurProgramme& lanceur,
                  BoiteMessage& boite);

}  // namespace morvalis
