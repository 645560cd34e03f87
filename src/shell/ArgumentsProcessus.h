// The argument text of the process: what its command line holds after the program's name.
#pragma once

#include <string>
#include <string_view>

namespace morvalis {

// On Linux the arguments joined by one space; on Windows the text of the command line after
// the program's name, as UTF-8.
std::string TexteArgumentsProcessus(int argc, char** argv);

// The text after the program's name in a Windows command line. The name runs to the first
// space or tab outside double quotes, as the C runtime reads it; the blanks after it only
// separate it from the arguments. The rest is kept exactly: quotes have no meaning in it.
std::u16string_view TexteApresNomProgramme(std::u16string_view ligneCommande);

}  // namespace morvalis
