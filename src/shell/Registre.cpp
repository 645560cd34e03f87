#include "shell/Registre.h"

#include <array>
#include <string_view>

namespace morvalis {

namespace {

// A 32-bit value is stored least significant byte first; the text shows it the other way round.
std::string TexteHexadecimal(std::string_view octets) {
  constexpr char kChiffres[] = "0123456789ABCDEF";
  std::string texte = "&h";
  for (auto octet = octets.rbegin(); octet != octets.rend(); ++octet) {
    const auto valeur = static_cast<unsigned char>(*octet);
    texte += kChiffres[valeur >> 4];
    texte += kChiffres[valeur & 0x0F];
  }
  return texte;
}

}  // namespace

bool GetKeyValue(Registre& registre, const std::int32_t& KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
  CleRegistre cle = 0;
  if (!registre.OuvrirCle(KeyRoot, KeyName, kAccesCleRegistre, cle)) {
    KeyVal.clear();
    return false;
  }
  std::array<unsigned char, kTailleValeurRegistre> tampon{};
  std::uint32_t type = 0;
  std::uint32_t longueur = 0;
  const bool lue = registre.LireValeur(cle, SubKeyRef, type, tampon, longueur);
  // An empty value has no last byte to look at: it is refused like a missing one.
  if (!lue || longueur == 0 || longueur > tampon.size()) {
    KeyVal.clear();
    registre.FermerCle(cle);
    return false;
  }
  std::string_view octets(reinterpret_cast<const char*>(tampon.data()), longueur);
  if (octets.back() == '\0') octets.remove_suffix(1);
  if (type == kValeurTexte) KeyVal = octets;
  if (type == kValeurNombre32) KeyVal = TexteHexadecimal(octets);
  registre.FermerCle(cle);
  return true;
}

}  // namespace morvalis
