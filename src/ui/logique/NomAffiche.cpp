#include "ui/logique/NomAffiche.h"

#include "io/NomsSysteme.h"
#include "io/Windows1252.h"

namespace morvalis {

std::string NomAffiche(const std::string& nom) {
  const std::filesystem::path dernier = CheminSysteme(nom).filename();
  return TexteSystemeVersWindows1252(dernier.empty() ? nom : NomSysteme(dernier));
}

std::string MessageAutourDuNom::Pour(const std::string& nom) const {
  std::string texte(avant);
  texte += NomAffiche(nom);
  texte += apres;
  return texte;
}

}  // namespace morvalis
