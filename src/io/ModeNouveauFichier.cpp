// The access list's binary form: a 4-byte version (2), then 8-byte entries of a 16-bit tag, a
// 16-bit permission and a 32-bit id, little-endian. Read here without the acl library: only
// three entries matter, and the form is the kernel's own interface.
#include "io/ModeNouveauFichier.h"

#include <cstdint>

namespace morvalis {

namespace {

constexpr std::uint32_t kVersion = 2;
constexpr std::size_t kEnTete = 4;
constexpr std::size_t kEntree = 8;
enum Etiquette : std::uint16_t {
  kProprietaire = 0x01,
  kGroupeProprietaire = 0x04,
  kMasque = 0x10,
  kAutres = 0x20,
};
// Read and write: what the 0666 of a new file leaves of each entry.
constexpr unsigned kLectureEcriture = 06;

std::uint32_t Petit(std::string_view octets, std::size_t debut, std::size_t taille) {
  std::uint32_t valeur = 0;
  for (std::size_t i = taille; i-- > 0;)
    valeur = (valeur << 8) | static_cast<unsigned char>(octets[debut + i]);
  return valeur;
}

}  // namespace

std::optional<unsigned> ModeSousAclParDefaut(std::string_view liste) {
  if (liste.size() < kEnTete || (liste.size() - kEnTete) % kEntree != 0 ||
      Petit(liste, 0, 4) != kVersion)
    return std::nullopt;
  std::optional<unsigned> proprietaire, groupe, masque, autres;
  for (std::size_t debut = kEnTete; debut < liste.size(); debut += kEntree) {
    const unsigned permission = Petit(liste, debut + 2, 2) & kLectureEcriture;
    switch (Petit(liste, debut, 2)) {
      case kProprietaire: proprietaire = permission; break;
      case kGroupeProprietaire: groupe = permission; break;
      case kMasque: masque = permission; break;
      case kAutres: autres = permission; break;
      default: break;  // named users and groups: the mask bounds them
    }
  }
  // Where a mask is, it stands for the group class in the mode.
  const std::optional<unsigned> classeGroupe = masque ? masque : groupe;
  if (!proprietaire || !classeGroupe || !autres) return std::nullopt;
  return *proprietaire << 6 | *classeGroupe << 3 | *autres;
}

}  // namespace morvalis
