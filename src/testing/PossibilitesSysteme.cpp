/*
 * Answers each question by trying it in a temporary folder, or by asking what a device name leads
 * to. Errors go to an error_code, so a refusal becomes an answer instead of an exception.
 */
#include "testing/PossibilitesSysteme.h"

#include <filesystem>

#include "testing/EtatDeTest.h"

namespace morvalis::test {

bool LiensSymboliquesPossibles() {
  DossierTemporaire dossier;
  std::error_code erreur;
  std::filesystem::create_symlink(CheminSysteme(dossier.Chemin("cible")),
                                  CheminSysteme(dossier.Chemin("lien")), erreur);
  return !erreur;
}

bool PointPointSuitLesDossiers() {
  DossierTemporaire dossier;
  EcrireFichier(dossier.Chemin("fichier"), "x");
  std::error_code erreur;
  // "absent" is never created, so the name finds the file only when "absent/.." is cancelled as
  // text.
  return !std::filesystem::exists(CheminSysteme(dossier.Chemin("absent/../fichier")), erreur);
}

bool PeripheriquePleinPresent() {
  std::error_code erreur;
  return std::filesystem::is_character_file(kPeripheriquePlein, erreur);
}

}  // namespace morvalis::test
