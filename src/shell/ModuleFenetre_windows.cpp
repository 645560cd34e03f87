// The window module on Windows: a DLL opened with LoadLibraryW, which the zip and the installer
// put beside the program.
#include "shell/ModuleFenetre.h"

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "io/NomsSysteme.h"
#include "io/TexteLarge_windows.h"
#include "io/Windows1252.h"

namespace morvalis {

std::string_view ModuleFenetreAbsent() {
  static constexpr TexteAnsi kAbsent{
      "Le mode fenêtre n'est pas disponible, son fichier libmorvalis_ui.dll manque à côté de "
      "morvalis.exe (décompressez à nouveau l'archive ou réinstallez le programme) : donnez un "
      "fichier source et un fichier cible\r\n"};
  return kAbsent;
}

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

namespace {

// The system's words for an error code, without the line end they come with.
std::string TexteErreurSysteme(DWORD code) {
  wchar_t* texte = nullptr;
  const DWORD taille = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&texte), 0, nullptr);
  std::wstring_view vue(texte, taille);
  while (!vue.empty() && (vue.back() == L'\r' || vue.back() == L'\n')) vue.remove_suffix(1);
  std::string resultat = vue.empty() ? "erreur " + std::to_string(code) : DepuisTexteLarge(vue);
  LocalFree(texte);
  return resultat;
}

}  // namespace

std::unique_ptr<FrontalFenetre> ChargerFrontalFenetre(const std::vector<std::string>& emplacements,
                                                      std::string& raison) {
  for (const std::string& emplacement : emplacements) {
    const HMODULE module = LoadLibraryW(CheminSysteme(emplacement).c_str());
    if (module != nullptr) {
      const auto fabrique = reinterpret_cast<FabriqueFrontalFenetre>(
          reinterpret_cast<void*>(GetProcAddress(module, kNomFabriqueFrontalFenetre)));
      if (fabrique != nullptr) return std::unique_ptr<FrontalFenetre>(fabrique());
    }
    const DWORD erreur = GetLastError();
    if (module != nullptr) FreeLibrary(module);
    std::error_code sansErreur;
    if (module != nullptr || std::filesystem::exists(CheminSysteme(emplacement), sansErreur))
      raison = emplacement + " : " + TexteErreurSysteme(erreur);
  }
  return nullptr;
}

}  // namespace morvalis
