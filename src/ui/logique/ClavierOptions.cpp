/*
 * Builds the tab order and the captions in one pass over the dialog's lines, then adds the two
 * buttons, so that both follow the same order.
 */
#include "ui/logique/ClavierOptions.h"

#include "ui/logique/LettresAcces.h"

namespace morvalis {

ClavierOptions ClavierDe(const DescriptionOptions& description) {
  ClavierOptions clavier;
  std::vector<std::string_view> noms;
  std::vector<std::string_view> textes;
  for (const LigneOptions& ligne : description.lignes) {
    clavier.tabulation.push_back(ligne.nomListe);
    noms.push_back(ligne.nomLibelle);
    textes.push_back(ligne.libelle);
  }
  for (const auto& [nom, texte] : {std::pair{kNomConvertir, kLibelleConvertir},
                                   std::pair{kNomAbandonner, kLibelleAbandonner}}) {
    clavier.tabulation.push_back(nom);
    noms.push_back(nom);
    textes.push_back(texte);
  }
  // marques[i] is paired with noms[i] below, so each name must be pushed together with its
  // caption.
  const std::vector<std::string> marques = AvecLettresAcces(textes);
  for (std::size_t i = 0; i < noms.size(); ++i) clavier.libelles.push_back({noms[i], marques[i]});
  // The two buttons are already in the list, so front() is valid even for a description without
  // lines.
  clavier.premierFocus = clavier.tabulation.front();
  return clavier;
}

}  // namespace morvalis
