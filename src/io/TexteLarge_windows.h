// The wide text of the Windows API and the UTF-8 the program holds names and arguments in.
#pragma once

#include <string>
#include <string_view>

#include "io/Utf16.h"

namespace morvalis {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the Windows wide API speaks UTF-16");

inline std::wstring EnTexteLarge(std::string_view utf8) {
  const std::u16string utf16 = Utf8VersUtf16(utf8);
  return std::wstring(utf16.begin(), utf16.end());
}

inline std::string DepuisTexteLarge(std::wstring_view large) {
  return Utf16VersUtf8(std::u16string(large.begin(), large.end()));
}

}  // namespace morvalis
