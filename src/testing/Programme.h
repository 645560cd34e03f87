// The built program run as a user runs it: a process started in a folder, its standard output
// and error redirected to files there, its exit status.
#pragma once

#include <string>

#include "testing/EtatDeTest.h"

namespace morvalis::test {

struct Processus {
  int statut;
  std::string sortie;
  std::string erreurs;
};

// Runs the program from `dossier` with the argument text `arguments`, whose names are written in
// UTF-8, from a console that does not speak UTF-8 (on Linux, the C locale).
Processus LancerProgramme(const DossierTemporaire& dossier, const std::string& arguments);

}  // namespace morvalis::test
