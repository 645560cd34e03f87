/*
 * Makes the fallback registry, so GetKeyValue empties its text and answers false.
 */
#include "shell/RegistreSysteme.h"

namespace morvalis {

std::unique_ptr<Registre> RegistreDuSysteme() { return std::make_unique<RegistreAbsent>(); }

}  // namespace morvalis
