#include "ui/win32/RessourcesWin32.h"

namespace morvalis::win32 {

HINSTANCE InstanceDuModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&InstanceDuModule), &module);
  return module;
}

HICON IconeProgramme(int taille) {
  // Shared: the system keeps the icon as long as the module is loaded.
  return static_cast<HICON>(LoadImageW(InstanceDuModule(), MAKEINTRESOURCEW(kIdIcone), IMAGE_ICON,
                                       taille, taille, LR_SHARED));
}

}  // namespace morvalis::win32
