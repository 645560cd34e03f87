// UTF-16, the text of the Windows wide API, to and from UTF-8, the form in which the program
// holds the names of files and the argument text there.
#pragma once

#include <string>
#include <string_view>

namespace morvalis {

// A surrogate without its pair becomes U+FFFD.
std::string Utf16VersUtf8(std::u16string_view texte);

// A byte that begins no valid UTF-8 sequence becomes U+FFFD.
std::u16string Utf8VersUtf16(std::string_view texte);

}  // namespace morvalis
