// Opening, creating and closing the text files of a conversion.
#pragma once

#include <string>

#include "io/FluxEcriture.h"
#include "io/FluxLecture.h"

namespace morvalis {

// Each answers false instead of failing; on failure the stream variable keeps what it held.
bool OuvrirFichierTexte(FluxLecture& flux, const std::string& nom);
bool CreerFichierTexte(FluxEcriture& flux, const std::string& nom);
// As CreerFichierTexte, but an existing file is replaced only when the stream is closed whole.
bool CreerFichierTexteParRemplacement(FluxEcriture& flux, const std::string& nom);
bool FermerFichierTexte(FluxLecture& flux);
bool FermerFichierTexte(FluxEcriture& flux);

// True when the two names reach the same file: equal names, the same device and inode, or the
// same path once symbolic links are followed (for names of files that do not exist yet).
bool MemeFichier(const std::string& nomA, const std::string& nomB);

}  // namespace morvalis
