/*
 * Counts the plan's points by state and turns the counts into legend rows, leaving out the empty
 * ones.
 */
#include "ui/logique/LegendePlan.h"

namespace morvalis {

namespace {

struct Libelle {
  EtatPoint etat;
  std::string_view texte;
};
// The order of this table is the order of the legend, whatever the values of EtatPoint.
constexpr Libelle kLibelles[] = {
    {EtatPoint::AvecMessages, "avec messages au journal"},
    {EtatPoint::Ecrit, "écrits dans la cible"},
    {EtatPoint::Ignore, "ignorés (thème non transféré)"},
};
constexpr std::string_view kSansPlace = "sans coordonnées lisibles, hors du plan";

}  // namespace

ComptesEtats CompterEtats(const std::vector<PointPlan>& points) {
  ComptesEtats comptes{};
  // The state's value is the index in ComptesEtats, so that array needs a place for each state.
  for (const PointPlan& point : points) ++comptes[static_cast<std::size_t>(point.etat)];
  return comptes;
}

std::vector<EntreeLegende> Legende(const ComptesEtats& comptes, std::int64_t sansPlace) {
  std::vector<EntreeLegende> legende;
  for (const Libelle& libelle : kLibelles)
    if (const std::int64_t nombre = comptes[static_cast<std::size_t>(libelle.etat)]; nombre > 0)
      legende.push_back({libelle.etat, nombre, libelle.texte});
  if (sansPlace > 0) legende.push_back({std::nullopt, sansPlace, kSansPlace});
  return legende;
}

}  // namespace morvalis
