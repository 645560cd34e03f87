// The surroundings of a batch run that every system shares: no box, the end of the process.
#include "shell/ServicesSysteme.h"

#include <cstdlib>

namespace morvalis {

void BoiteSurErreurStandard::Afficher(std::string_view texte, std::string_view titre, bool) {
  std::string ligne(titre);
  ligne.append(": ").append(texte).append("\r\n");
  erreurs_.Ecrire(ligne);
}

void FinProcessus::Terminer(int statut) {
  std::fflush(stdout);
  std::exit(statut);
}

}  // namespace morvalis
