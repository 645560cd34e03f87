// The Windows registry, through its ANSI calls: key and value names are single-byte text, as
// all of the program's texts are.
#include "shell/RegistreSysteme.h"

#include <windows.h>

namespace morvalis {

namespace {

// A root key is a handle whose 32 bits are sign-extended to the handle's width, as the system's
// own HKEY_LOCAL_MACHINE is.
HKEY Racine(std::int32_t racine) {
  return reinterpret_cast<HKEY>(static_cast<std::intptr_t>(racine));
}

HKEY Poignee(CleRegistre cle) { return reinterpret_cast<HKEY>(cle); }

class RegistreWindows final : public Registre {
 public:
  bool OuvrirCle(std::int32_t racine, const std::string& nom, std::uint32_t acces,
                 CleRegistre& cle) override {
    HKEY ouverte = nullptr;
    if (RegOpenKeyExA(Racine(racine), nom.c_str(), 0, acces, &ouverte) != ERROR_SUCCESS)
      return false;
    cle = reinterpret_cast<CleRegistre>(ouverte);
    return true;
  }

  bool LireValeur(CleRegistre cle, const std::string& nomValeur, std::uint32_t& type,
                  std::span<unsigned char> tampon, std::uint32_t& longueur) override {
    DWORD typeLu = 0;
    DWORD taille = static_cast<DWORD>(tampon.size());
    const LSTATUS statut =
        RegQueryValueExA(Poignee(cle), nomValeur.c_str(), nullptr, &typeLu, tampon.data(), &taille);
    longueur = taille;
    if (statut != ERROR_SUCCESS) return false;
    type = typeLu;
    return true;
  }

  void FermerCle(CleRegistre cle) override { RegCloseKey(Poignee(cle)); }
};

}  // namespace

std::unique_ptr<Registre> RegistreDuSysteme() { return std::make_unique<RegistreWindows>(); }

}  // namespace morvalis
