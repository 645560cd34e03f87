// The surroundings of a batch run that every system shares: no box.
#include "shell/ServicesSysteme.h"

namespace morvalis {

void BoiteSurErreurStandard::Afficher(std::string_view texte, std::string_view titre, bool) {
  std::string ligne(titre);
  ligne.append(": ").append(texte).append("\r\n");
  erreurs_.Ecrire(ligne);
}

}  // namespace morvalis
