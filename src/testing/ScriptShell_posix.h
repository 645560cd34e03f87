// The program run from a bash script, as a user drives it from a shell: pipes, links, FIFOs,
// signals and limits set around it.
#pragma once

#include <string>
#include <vector>

#include "testing/EtatDeTest.h"

namespace morvalis::test {

inline const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";
inline const std::string kLignePtv =
    "01  12  34        1001 1OR 22.  2600123.456 1200456.789  456.780        borne        AB\r\n";

// Runs a bash script in the folder, the program being "$M", its output going to the files
// "sortie" and "erreurs" there; answers bash's exit status, or -1 when bash itself was killed.
int Script(const DossierTemporaire& dossier, const std::string& script);
// What the script's output file holds, in UTF-8.
std::string Sortie(const DossierTemporaire& dossier);
// The names in the folder, sorted, hidden ones included.
std::vector<std::string> Fichiers(const std::string& dossier);
// `lignes` copies of kLignePtp.
std::string SourcePtp(int lignes);

}  // namespace morvalis::test
