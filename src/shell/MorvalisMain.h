// Start-up: the choice between window and batch mode, and the batch run with its dispatch.
#pragma once

#include <string>
#include <string_view>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Exit statuses of the process.
inline constexpr int kStatutTermine = 0;
inline constexpr int kStatutErreurFatale = 1;
inline constexpr int kStatutLigneCommandeRefusee = 2;

// What window mode needs: shows the main window, with `source` open as a file dropped on it
// would be unless it is empty, and runs until it is closed; answers the exit status.
class ModeFenetre {
 public:
  virtual ~ModeFenetre() = default;
  virtual int Executer(EtatGlobal& etat, const std::string& source) = 0;
};

// True when the argument text is for window mode: empty, or the --ouvrir form.
bool DemandeModeFenetre(std::string_view texteArguments);

void AfficherVersion(EtatGlobal& etat);

// The whole life of the program for the given argument text (the arguments joined by one
// space). `fenetre` is null when the window front end is not available; `raisonSansFenetre` is
// then the system's words for why its module could not be used, empty when there was none.
// Answers the exit status.
int Main(EtatGlobal& etat, std::string_view texteArguments, ModeFenetre* fenetre,
         std::string_view raisonSansFenetre = {});

}  // namespace morvalis
