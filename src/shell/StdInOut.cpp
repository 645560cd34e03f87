/*
 * Hands the text unchanged to the console service that `etat` refers to.
 */
#include "shell/StdInOut.h"

namespace morvalis {

void EcrireConsole(EtatGlobal& etat, std::string_view texte) { etat.services.console.Ecrire(texte); }

}  // namespace morvalis
