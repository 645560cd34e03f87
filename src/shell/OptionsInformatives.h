// The two informative words of the command line, --help and --version: asked alone, they
// are answered on standard output instead of a conversion.
#pragma once

#include <optional>
#include <string_view>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Called once the banner is printed. When the argument text is the single word "--help",
// writes the help and answers status 0; the single word "--version" has had its answer in the
// banner and answers status 0 too. Any other text, these words among others included, answers
// nothing and is a command line like any other.
std::optional<int> RepondreOptionInformative(EtatGlobal& etat, std::string_view texteArguments);

}  // namespace morvalis
