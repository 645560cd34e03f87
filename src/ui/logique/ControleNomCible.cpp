/*
 * Applies its checks from the most to the least decisive: an existing folder, a missing parent
 * folder, then the extension.
 */
#include "ui/logique/ControleNomCible.h"

#include <filesystem>

#include "io/NomsSysteme.h"

namespace morvalis {

ControleNomCible ControlerNomCible(const std::string& nom, const PaireFiltre& filtre,
                                   ExistenceFichiers& existence) {
  // A folder's name opens the folder in the dialog: nothing to decide yet.
  if (existence.EstDossier(nom)) return {VerdictNomCible::Accepte, {}};
  std::filesystem::path dossier = CheminSysteme(nom).parent_path();
  // Checked before the extension, so nobody confirms a name that would then be refused.
  if (!existence.EstDossier(NomSysteme(dossier)))
    return {VerdictNomCible::Refuse,
            "Le dossier " + NomSysteme(dossier.make_preferred()) +
                " n'existe pas : choisissez un dossier existant."};
  if (auto question = QuestionExtension(ExtensionDuNom(nom), filtre))
    return {VerdictNomCible::AConfirmer, std::move(*question)};
  return {VerdictNomCible::Accepte, {}};
}

}  // namespace morvalis
