// The window module on Windows: a DLL opened with LoadLibraryW. This build makes none (it needs
// Qt for Windows), so window mode says it is not available; a module built apart is found.
#include "shell/ModuleFenetre.h"

#include <windows.h>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"

namespace morvalis {

std::string CheminExecutable() {
  // The path may be longer than MAX_PATH: grow the room until the whole path fits.
  std::wstring chemin(MAX_PATH, L'\0');
  for (;;) {
    const DWORD taille =
        GetModuleFileNameW(nullptr, chemin.data(), static_cast<DWORD>(chemin.size()));
    if (taille == 0) return {};
    if (taille < chemin.size()) return DepuisTexteLarge(std::wstring_view(chemin.data(), taille));
    chemin.resize(chemin.size() * 2);
  }
}

std::unique_ptr<FrontalFenetre> ChargerFrontalFenetre(
    const std::vector<std::string>& emplacements) {
  for (const std::string& emplacement : emplacements) {
    const HMODULE module = LoadLibraryW(CheminSysteme(emplacement).c_str());
    if (module == nullptr) continue;
    const auto fabrique = reinterpret_cast<FabriqueFrontalFenetre>(
        reinterpret_cast<void*>(GetProcAddress(module, kNomFabriqueFrontalFenetre)));
    if (fabrique != nullptr) return std::unique_ptr<FrontalFenetre>(fabrique());
    FreeLibrary(module);
  }
  return nullptr;
}

}  // namespace morvalis
