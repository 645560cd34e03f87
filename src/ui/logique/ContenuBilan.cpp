/*
 * Splits each statistics line into its count and its text, and puts the labels before the file
 * names, ready for a front end to show.
 */
#include "ui/logique/ContenuBilan.h"

#include <charconv>

#include "io/Windows1252.h"
#include "shell/Version.h"

namespace morvalis {

LigneBilan LireLigneBilan(std::string_view ligne) {
  std::int64_t nombre = 0;
  const auto lu = std::from_chars(ligne.data(), ligne.data() + ligne.size(), nombre);
  // Without leading digits, or with a count too large for 64 bits, the whole line is kept as text.
  if (lu.ec != std::errc() || lu.ptr == ligne.data()) return {std::nullopt, Windows1252VersUtf8(ligne)};
  const auto chiffres = static_cast<std::size_t>(lu.ptr - ligne.data());
  // The cut comes before the conversion because the offset counts Windows-1252 bytes.
  return {nombre, Windows1252VersUtf8(ligne.substr(chiffres))};
}

ContenuBilan ContenuDuBilan(const BilanAvecFichiers& bilan) {
  ContenuBilan contenu{Windows1252VersUtf8(kTitreProgramme), {}, "Fichier cible : " + bilan.nomCible,
                       "Journal : " + bilan.nomJournal};
  for (const std::string& ligne : bilan.lignes) contenu.lignes.push_back(LireLigneBilan(ligne));
  return contenu;
}

}  // namespace morvalis
