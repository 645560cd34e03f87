// Where the next line ends: the first CR or LF from a position on, sixteen bytes a step where
// the processor allows, for a block's lines are cut on every conversion.
#pragma once

#include <cstddef>
#include <string_view>

namespace morvalis {

// The position of the first '\r' or '\n' at or after `depuis`, or texte.size() when none is.
std::size_t ProchaineFinDeLigne(std::string_view texte, std::size_t depuis);

}  // namespace morvalis
