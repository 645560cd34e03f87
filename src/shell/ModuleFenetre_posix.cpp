// The window module on Linux: a shared object opened with dlopen.
#include "shell/ModuleFenetre.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace morvalis {

std::string CheminExecutable() {
  std::error_code erreur;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : chemin.string();
}

std::unique_ptr<FrontalFenetre> ChargerFrontalFenetre(const std::vector<std::string>& emplacements) {
  for (const std::string& emplacement : emplacements) {
    void* module = dlopen(emplacement.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) continue;
    const auto fabrique =
        reinterpret_cast<FabriqueFrontalFenetre>(dlsym(module, kNomFabriqueFrontalFenetre));
    if (fabrique != nullptr) return std::unique_ptr<FrontalFenetre>(fabrique());
    dlclose(module);
  }
  return nullptr;
}

}  // namespace morvalis
