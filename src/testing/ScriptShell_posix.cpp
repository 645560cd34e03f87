/*
 * Runs a bash script through the system's shell and reads back what it left in the folder. Script
 * comes first: it writes the file that Sortie then converts from Windows-1252.
 */
#include "testing/ScriptShell_posix.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "io/Windows1252.h"

namespace morvalis::test {

// The script is passed between single quotes, so it must contain none itself; double quotes, as in
// "$M", are fine.
int Script(const DossierTemporaire& dossier, const std::string& script) {
  const std::string commande = "cd '" + dossier.Chemin("") + "' && env -u DISPLAY LC_ALL=C M='" +
                               MORVALIS_EXECUTABLE "' bash -c '" + script + "' >sortie 2>erreurs";
  const int brut = std::system(commande.c_str());
  return WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
}

std::string Sortie(const DossierTemporaire& dossier) {
  return Windows1252VersUtf8(LireFichier(dossier.Chemin("sortie")));
}

std::vector<std::string> Fichiers(const std::string& dossier) {
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(dossier))
    noms.push_back(entree.path().filename().string());
  // The directory iterator gives names in no set order.
  std::sort(noms.begin(), noms.end());
  return noms;
}

std::string SourcePtp(int lignes) {
  std::string source;
  for (int i = 0; i < lignes; ++i) source += kLignePtp;
  return source;
}

}  // namespace morvalis::test
