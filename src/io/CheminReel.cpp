#include "io/CheminReel.h"

#include "io/NomsSysteme.h"

namespace morvalis {

namespace fs = std::filesystem;

namespace {

// The kernel's own bound on a chain of links; a longer one is a loop.
constexpr int kLiensAuPlus = 40;

fs::path DossierReel(const fs::path& chemin) {
  std::error_code erreur;
  const fs::path dossier = fs::weakly_canonical(chemin.parent_path(), erreur);
  return (erreur ? chemin.parent_path() : dossier) / chemin.filename();
}

}  // namespace

fs::path CheminReel(const std::string& nom) {
  std::error_code erreur;
  fs::path chemin = DossierReel(fs::absolute(CheminSysteme(nom), erreur).lexically_normal());
  for (int lien = 0; lien < kLiensAuPlus && fs::is_symlink(chemin, erreur); ++lien) {
    const fs::path vise = fs::read_symlink(chemin, erreur);
    if (erreur) break;
    chemin = DossierReel((vise.is_absolute() ? vise : chemin.parent_path() / vise).lexically_normal());
  }
  return chemin;
}

}  // namespace morvalis
