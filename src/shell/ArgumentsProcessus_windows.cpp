// The argument text on Windows: the command line as the user wrote it, not the C runtime's
// split of it, which gives quotes a meaning and loses the characters outside the ANSI code page.
#include "shell/ArgumentsProcessus.h"

#include <windows.h>

#include "io/TexteLarge_windows.h"

namespace morvalis {

std::string TexteArgumentsProcessus(int, char**) {
  const std::wstring_view ligne = GetCommandLineW();
  const std::u16string ligne16(ligne.begin(), ligne.end());
  return Utf16VersUtf8(TexteApresNomProgramme(ligne16));
}

}  // namespace morvalis
