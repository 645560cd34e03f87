// The checks of a source chosen in the open dialog or dropped on the window, made before it is
// taken: a conversion then never stops the program on a source it cannot read.
#pragma once

#include <optional>
#include <string>

#include "io/SystemeFichiers.h"

namespace morvalis {

enum class MotifRefusSource {
  Absent,        // no file of that name, or its folder cannot be opened
  EstUnDossier,
  PasUnFichier,  // a device, a pipe: what a window cannot read without waiting
  Illisible,     // the system refuses to open it for reading
};

struct RefusSource {
  MotifRefusSource motif;
  std::string nom;
  bool operator==(const RefusSource&) const = default;
};

// Nothing when `nom` is a file that can be opened for reading; it is closed again at once.
std::optional<RefusSource> VerifierSource(SystemeFichiers& systeme, const std::string& nom);

// What the window says: what is wrong and what to do. UTF-8.
std::string MessageRefusSource(const RefusSource& refus);

}  // namespace morvalis
