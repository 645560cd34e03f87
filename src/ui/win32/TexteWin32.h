// The texts of the windows: UTF-8 in the sources, Windows-1252 inside the engine, UTF-16 for the
// wide window API, each converted once where it meets the API.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace morvalis::win32 {

// A text written in UTF-8 (the sources, the names of files).
std::wstring Large(std::string_view utf8);
// A text of the engine, in Windows-1252.
std::wstring LargeDepuisWindows1252(std::string_view ansi);

// The text of a window or control.
std::wstring TexteDe(HWND fenetre);

// A count for the eye (UTF-8), its digits grouped as the user's regional settings group them.
std::string NombreAffiche(std::int64_t nombre);

}  // namespace morvalis::win32
