// Where the window module is looked for; how it is opened is the system's (ModuleFenetre_*.cpp).
#include "shell/ModuleFenetre.h"

#include <filesystem>

#include "io/NomsSysteme.h"

namespace morvalis {

std::vector<std::string> EmplacementsModuleFenetre(const std::string& executable,
                                                   const std::string& nomModule,
                                                   const std::string& dossierInstallation) {
  std::vector<std::string> emplacements;
  if (!executable.empty())
    emplacements.push_back(
        NomSysteme(CheminSysteme(executable).parent_path() / CheminSysteme(nomModule)));
  emplacements.push_back(NomSysteme(CheminSysteme(dossierInstallation) / CheminSysteme(nomModule)));
  return emplacements;
}

}  // namespace morvalis
