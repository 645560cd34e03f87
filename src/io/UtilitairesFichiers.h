// Opening, creating and closing the text files of a conversion.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "io/FluxEcriture.h"
#include "io/FluxLecture.h"
#include "io/SystemeFichiers.h"

namespace morvalis {

// Each answers false instead of failing; on failure the stream variable keeps what it held.
bool OuvrirFichierTexte(SystemeFichiers& systeme, FluxLecture& flux, const std::string& nom);
// The log: written in place, under a lock. `autres` are the files it must never be, whatever
// name reaches them.
bool CreerFichierTexte(SystemeFichiers& systeme, FluxEcriture& flux, const std::string& nom,
                       std::initializer_list<Identite> autres);
// The target: an earlier file is replaced only when the stream is closed whole.
bool CreerFichierTexteParRemplacement(SystemeFichiers& systeme, FluxEcriture& flux,
                                      const std::string& nom,
                                      std::initializer_list<Identite> autres);
bool FermerFichierTexte(FluxLecture& flux);
bool FermerFichierTexte(FluxEcriture& flux);

// What `nom` reaches now, as the system resolves it; nothing when it cannot be resolved.
std::optional<Identite> IdentiteDuNom(SystemeFichiers& systeme, const std::string& nom);

}  // namespace morvalis
