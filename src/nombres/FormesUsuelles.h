// The usual shape of a number window, right-aligned as the writers leave it: checked and
// converted in one pass over its bytes. Any other shape (a sign, blanks after the digits, more
// decimals) is left to the general reading, which takes these forms too and gives the same value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "nombres/NombreFixe.h"

namespace morvalis {

constexpr bool EstChiffreAscii(char c) { return static_cast<unsigned char>(c - '0') <= 9; }

// Blanks, then one digit or more up to the last column: the number; -1 for any other window.
// The windows are of at most 12 columns, so the number always fits.
constexpr std::int64_t EntierUsuel(const char* colonnes, std::size_t largeur) {
  std::size_t i = 0;
  while (i < largeur && colonnes[i] == ' ') ++i;
  if (i == largeur) return -1;
  std::int64_t valeur = 0;
  for (; i < largeur; ++i) {
    const char c = colonnes[i];
    if (!EstChiffreAscii(c)) return -1;
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

// Blanks, then digits with at most one point and at most Decimales digits after it, at least one
// digit, up to the last column: true, with the value in units of 10^-Decimales.
template <int Decimales>
constexpr bool DecimalUsuel(const char* colonnes, std::size_t largeur,
                            NombreFixe<Decimales>& nombre);

// The shape the writers leave, looked at first: exactly Decimales digits after the point.
template <int Decimales>
constexpr bool DecimalAuxDecimalesEcrites(const char* colonnes, std::size_t largeur,
                                          NombreFixe<Decimales>& nombre) {
  const std::size_t point = largeur - Decimales - 1;
  std::int64_t unites = 0;
  std::size_t i = 0;
  while (i < point && colonnes[i] == ' ') ++i;
  for (; i < point; ++i) {
    const char c = colonnes[i];
    if (!EstChiffreAscii(c)) return false;
    unites = unites * 10 + (c - '0');
  }
  for (i = point + 1; i < largeur; ++i) {
    const char c = colonnes[i];
    if (!EstChiffreAscii(c)) return false;
    unites = unites * 10 + (c - '0');
  }
  nombre = NombreFixe<Decimales>::DesUnites(unites);
  return true;
}

template <int Decimales>
constexpr bool DecimalUsuel(const char* colonnes, std::size_t largeur,
                            NombreFixe<Decimales>& nombre) {
  if (largeur > Decimales + 1 && colonnes[largeur - Decimales - 1] == '.')
    return DecimalAuxDecimalesEcrites(colonnes, largeur, nombre);
  std::size_t i = 0;
  while (i < largeur && colonnes[i] == ' ') ++i;
  std::int64_t unites = 0;
  bool chiffre = false;
  int decimales = -1;  // -1 until the point
  for (; i < largeur; ++i) {
    const char c = colonnes[i];
    if (EstChiffreAscii(c)) {
      unites = unites * 10 + (c - '0');
      chiffre = true;
      if (decimales >= 0 && ++decimales > Decimales) return false;
    } else if (c == '.' && decimales < 0) {
      decimales = 0;
    } else {
      return false;
    }
  }
  if (!chiffre) return false;
  for (int d = decimales < 0 ? 0 : decimales; d < Decimales; ++d) unites *= 10;
  nombre = NombreFixe<Decimales>::DesUnites(unites);
  return true;
}

}  // namespace morvalis
