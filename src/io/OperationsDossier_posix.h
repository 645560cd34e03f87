// What the file layer does inside an open folder on Linux, shared by the replacement of a target
// and by its in-place rewrite.
#pragma once

#include <string>

namespace morvalis {

// A new file of the folder, readable and writable by its owner only, under the first free name
// that `nommer` draws (`nom` then holds it); -1 when none can be created.
int CreerFichierCache(int dossier, std::string (*nommer)(), std::string& nom);

// True when `nom` in the folder is still the open file `fichier`, links not followed.
bool NomAtteint(int dossier, const char* nom, int fichier);

// Has the folder keep its names on disk. A folder opened as a path, or a file system that syncs
// no folder, has nothing to sync.
bool SynchroniserNomsDossier(int dossier);

}  // namespace morvalis
