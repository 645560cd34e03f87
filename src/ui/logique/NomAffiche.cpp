#include "ui/logique/NomAffiche.h"

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"

namespace morvalis {

namespace {

bool EstUtf8(std::string_view texte) {
  std::size_t pos = 0;
  while (pos < texte.size())
    if (!windows1252::DecoderUtf8(texte, pos)) return false;
  return true;
}

}  // namespace

std::string NomAffiche(const std::string& nom) {
  // Read as text first: only a Linux name can be other bytes, and a Windows name is split in
  // UTF-16, where such bytes would be lost.
  const std::string utf8 = EstUtf8(nom) ? nom : Windows1252VersUtf8(nom);
  const std::filesystem::path dernier = CheminSysteme(utf8).filename();
  return dernier.empty() ? utf8 : NomSysteme(dernier);
}

std::string MessageAutourDuNom::Pour(const std::string& nom) const {
  std::string texte(avant);
  texte += NomAffiche(nom);
  texte += apres;
  return texte;
}

}  // namespace morvalis
