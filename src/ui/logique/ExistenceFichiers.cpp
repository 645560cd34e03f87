#include "ui/logique/ExistenceFichiers.h"

#include <filesystem>
#include <system_error>

#include "io/NomsSysteme.h"

namespace morvalis {

// A name that cannot be examined is taken as absent: the command then says so, as it would of
// a missing file.
bool ExistenceSysteme::EstFichier(const std::string& nom) {
  std::error_code erreur;
  return std::filesystem::is_regular_file(CheminSysteme(nom), erreur);
}

bool ExistenceSysteme::EstDossier(const std::string& nom) {
  std::error_code erreur;
  return std::filesystem::is_directory(CheminSysteme(nom), erreur);
}

}  // namespace morvalis
