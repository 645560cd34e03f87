// The program started by the shell, without a display, so that it never opens its windows.
#include "testing/Programme_posix.h"

#include <sys/wait.h>

#include <cstdlib>

namespace morvalis::test {

Processus LancerProgrammeSousLocale(const DossierTemporaire& dossier, const std::string& locale,
                                    const std::string& arguments) {
  const std::string commande = "cd '" + dossier.Chemin("") +
                               "' && env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=" + locale + " '" +
                               MORVALIS_EXECUTABLE "' " + arguments + " >sortie 2>erreurs";
  const int brut = std::system(commande.c_str());
  return {WIFEXITED(brut) ? WEXITSTATUS(brut) : -1, LireFichier(dossier.Chemin("sortie")),
          LireFichier(dossier.Chemin("erreurs"))};
}

Processus LancerProgramme(const DossierTemporaire& dossier, const std::string& arguments) {
  return LancerProgrammeSousLocale(dossier, "C", arguments);
}

}  // namespace morvalis::test
