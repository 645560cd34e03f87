// The filter text of the common file dialogs.
#pragma once

#include <string>
#include <string_view>

namespace morvalis::win32 {

// "description|pattern|description|pattern" (UTF-8) as the common dialogs take it: each part
// ended by a zero character, the whole by a second one.
std::wstring FiltreCommun(std::string_view filtre);

}  // namespace morvalis::win32
