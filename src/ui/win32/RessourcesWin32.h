// The resources of the window module: its icon, and the module that holds them.
#pragma once

#include <windows.h>

namespace morvalis::win32 {

// The icon's resource identifier, the program's icon as morvalis.exe carries it.
inline constexpr int kIdIcone = 1;

// The module this code was linked into: the window module, or a test program.
HINSTANCE InstanceDuModule();

// The program's icon at `taille` pixels square.
HICON IconeProgramme(int taille);

}  // namespace morvalis::win32
