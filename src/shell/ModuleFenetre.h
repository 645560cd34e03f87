// The window front end seen from the process entry: a module opened only in window mode, so
// that batch runs never load the window toolkit.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/MorvalisMain.h"
#include "state/Services.h"

namespace morvalis {

// What window mode brings in place of the batch surroundings: message boxes on the screen, and
// the window loop itself.
class FrontalFenetre : public ModeFenetre {
 public:
  virtual BoiteMessage& Boite() = 0;
};

// The one function the module exports, under this name, with C linkage; the caller owns the
// front end it creates.
using FabriqueFrontalFenetre = FrontalFenetre* (*)();
inline constexpr char kNomFabriqueFrontalFenetre[] = "morvalis_creer_frontal_fenetre";

// The running program's own file, empty when the system does not tell it.
std::string CheminExecutable();

// Where the module is looked for, in this order: beside the executable (when its path is
// known), then in the folder it is installed to.
std::vector<std::string> EmplacementsModuleFenetre(const std::string& executable,
                                                   const std::string& nomModule,
                                                   const std::string& dossierInstallation);

// What window mode says when no module is in any of those places (Windows-1252): where the
// module comes from on this system.
std::string_view ModuleFenetreAbsent();

// Opens the first of the places that holds a loadable module and creates its front end; null
// when none does (a build without the window toolkit). A module once opened stays loaded until
// the process ends: the toolkit's libraries do not support being unloaded. `raison` is set to
// the system's words for why the last file that is there could not be used; it is left empty
// when no place holds a file.
std::unique_ptr<FrontalFenetre> ChargerFrontalFenetre(const std::vector<std::string>& emplacements,
                                                      std::string& raison);

}  // namespace morvalis
