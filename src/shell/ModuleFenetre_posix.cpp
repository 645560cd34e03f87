// The window module on Linux: a shared object opened with dlopen.
#include "shell/ModuleFenetre.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"

namespace morvalis {

std::string_view ModuleFenetreAbsent() {
  static constexpr TexteAnsi kAbsent{
      "Le mode fenêtre n'est pas disponible (sous Linux, il est dans le paquet morvalis-gui) : "
      "donnez un fichier source et un fichier cible\r\n"};
  return kAbsent;
}

std::string CheminExecutable() {
  std::error_code erreur;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : chemin.string();
}

std::unique_ptr<FrontalFenetre> ChargerFrontalFenetre(const std::vector<std::string>& emplacements,
                                                      std::string& raison) {
  for (const std::string& emplacement : emplacements) {
    void* module = dlopen(emplacement.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module != nullptr) {
      const auto fabrique =
          reinterpret_cast<FabriqueFrontalFenetre>(dlsym(module, kNomFabriqueFrontalFenetre));
      if (fabrique != nullptr) return std::unique_ptr<FrontalFenetre>(fabrique());
    }
    // dlerror names the file, and the symbol when that is what was missing; its text is kept
    // before dlclose, which may reuse it.
    const char* erreur = dlerror();
    const std::string texte = erreur != nullptr ? erreur : emplacement;
    if (module != nullptr) dlclose(module);
    std::error_code sansErreur;
    if (module != nullptr || std::filesystem::exists(CheminSysteme(emplacement), sansErreur))
      raison = texte;
  }
  return nullptr;
}

}  // namespace morvalis
