#include "ui/logique/CheminRaccourci.h"

#include <optional>

namespace morvalis {

namespace {

// `partie` less `retires` characters of its middle, the ellipsis in their place, then `apres`.
// The characters kept for n + 1 are among those kept for n, so the width only falls as n grows.
std::string SansLeMilieu(std::string_view partie, std::size_t retires, std::string_view apres) {
  const std::size_t debut = (partie.size() - retires) / 2;
  std::string texte(partie.substr(0, debut));
  texte += kPointsDeSuspension;
  texte += partie.substr(debut + retires);
  texte += apres;
  return texte;
}

// The text with the fewest characters of `partie` removed that fits, by halving; nothing when
// even removing all of them is too wide.
std::optional<std::string> RetirerDuMilieu(std::string_view partie, std::string_view apres,
                                           int largeur, const MesureTexte& mesurer) {
  const auto tient = [&](std::size_t retires) {
    return mesurer(SansLeMilieu(partie, retires, apres)) <= largeur;
  };
  if (!tient(partie.size())) return std::nullopt;
  // The whole text did not fit, so neither does it with an ellipsis added and nothing removed.
  std::size_t trop = 0;
  std::size_t assez = partie.size();
  while (assez - trop > 1) {
    const std::size_t milieu = trop + (assez - trop) / 2;
    (tient(milieu) ? assez : trop) = milieu;
  }
  return SansLeMilieu(partie, assez, apres);
}

}  // namespace

std::string CheminRaccourci(std::string_view chemin, int largeur, const MesureTexte& mesurer) {
  if (mesurer(chemin) <= largeur) return std::string(chemin);
  const std::size_t separateur = chemin.find_last_of("/\\");
  const std::size_t debutNom = separateur == std::string_view::npos ? 0 : separateur + 1;
  const std::string_view dossiers = chemin.substr(0, debutNom);
  const std::string_view nom = chemin.substr(debutNom);
  if (auto raccourci = RetirerDuMilieu(dossiers, nom, largeur, mesurer)) return *raccourci;
  if (auto raccourci = RetirerDuMilieu(nom, {}, largeur, mesurer)) return *raccourci;
  return std::string(1, kPointsDeSuspension);
}

}  // namespace morvalis
