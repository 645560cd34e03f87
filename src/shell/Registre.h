// The system registry, as far as the About box reads it: the three calls that GetKeyValue makes,
// behind an interface. Linux has no registry; its form holds no key.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace morvalis {

// The root key under which the system information tool is registered.
inline constexpr std::int32_t kHkeyLocalMachine = static_cast<std::int32_t>(0x80000002u);
// The access asked for when a key is opened.
inline constexpr std::uint32_t kAccesCleRegistre = 0x2003F;
// The room given to a value: a longer value cannot be read.
inline constexpr std::size_t kTailleValeurRegistre = 1024;

enum TypeValeurRegistre : std::uint32_t {
  kValeurTexte = 1,     // REG_SZ
  kValeurNombre32 = 4,  // REG_DWORD
};

using CleRegistre = std::uintptr_t;

class Registre {
 public:
  virtual ~Registre() = default;
  // Opens the key `nom` under `racine`; false when it cannot.
  virtual bool OuvrirCle(std::int32_t racine, const std::string& nom, std::uint32_t acces,
                         CleRegistre& cle) = 0;
  // Reads the value `nomValeur` of an open key into `tampon`: `type` receives its type and
  // `longueur` its length in bytes. False when there is no such value, or when it is longer
  // than `tampon` (then `longueur` tells the room it needs).
  virtual bool LireValeur(CleRegistre cle, const std::string& nomValeur, std::uint32_t& type,
                          std::span<unsigned char> tampon, std::uint32_t& longueur) = 0;
  virtual void FermerCle(CleRegistre cle) = 0;
};

// The registry of a system that has none: no key opens.
class RegistreAbsent final : public Registre {
 public:
  bool OuvrirCle(std::int32_t, const std::string&, std::uint32_t, CleRegistre&) override {
    return false;
  }
  bool LireValeur(CleRegistre, const std::string&, std::uint32_t&, std::span<unsigned char>,
                  std::uint32_t&) override {
    return false;
  }
  void FermerCle(CleRegistre) override {}
};

// Reads the value `SubKeyRef` of the key `KeyName` under `KeyRoot` into `KeyVal`: a text value
// as its bytes, a 32-bit value as "&h" and its hexadecimal digits, most significant first; a
// value of another type leaves `KeyVal` as it was. A trailing zero byte is not part of the
// value. False, with `KeyVal` emptied, when the key or the value cannot be read, when the value
// is longer than kTailleValeurRegistre bytes, or when it is empty.
bool GetKeyValue(Registre& registre, const std::int32_t& KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

}  // namespace morvalis
