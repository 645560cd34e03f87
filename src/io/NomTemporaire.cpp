/*
 * Draws hidden names and recognises the temporary ones among them. Makers and recogniser share the
 * prefix, alphabet and random length, so a change to one of these constants reaches both sides.
 */
#include "io/NomTemporaire.h"

#include <algorithm>
#include <random>

namespace morvalis {

namespace {

constexpr std::string_view kDebut = ".morvalis-";
constexpr std::string_view kChiffres = "0123456789abcdefghijklmnopqrstuv";
constexpr std::size_t kCaracteresAleatoires = 6;

std::string NomCache(std::string_view extension) {
  std::random_device aleas;
  std::string nom(kDebut);
  // Five bits pick one of 32 characters; six characters use 30 bits, which a single 32-bit draw
  // covers.
  for (unsigned bits = aleas(), i = 0; i < kCaracteresAleatoires; ++i, bits >>= 5)
    nom += kChiffres[bits & 31];
  return nom.append(extension);
}

}  // namespace

std::string NomTemporaireCache() { return NomCache(".tmp"); }

std::string NomCopieAncienne() { return NomCache(".ancien"); }

bool EstNomTemporaireCache(std::string_view nom) {
  constexpr std::string_view kExtension = ".tmp";
  // The exact length, 10 + 6 + 4 = 20, leaves just the six random characters between prefix and
  // extension.
  if (nom.size() != kDebut.size() + kCaracteresAleatoires + kExtension.size() ||
      !nom.starts_with(kDebut) || !nom.ends_with(kExtension))
    return false;
  const std::string_view aleatoire = nom.substr(kDebut.size(), kCaracteresAleatoires);
  return std::all_of(aleatoire.begin(), aleatoire.end(),
                     [](char c) { return kChiffres.find(c) != std::string_view::npos; });
}

}  // namespace morvalis
