#include "ui/logique/NomAffiche.h"

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"

namespace morvalis {

std::string NomAffiche(const std::string& nom) {
  // Read as text first: only a Linux name can be other bytes, and a Windows name is split in
  // UTF-16, where such bytes would be lost.
  const std::string utf8 = windows1252::EstUtf8Valide(nom) ? nom : Windows1252VersUtf8(nom);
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
