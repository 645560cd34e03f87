// The plan's legend: what each colour means and how many points it stands for.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/logique/DensitePlan.h"

namespace morvalis {

struct EntreeLegende {
  // The colour's kind; nothing for the source lines that have no place on the plan.
  std::optional<EtatPoint> etat;
  std::int64_t nombre;
  // What follows the number, which the front end writes the way of the user's language. UTF-8.
  std::string_view libelle;
  bool operator==(const EntreeLegende&) const = default;
};

// The points of each kind.
ComptesEtats CompterEtats(const std::vector<PointPlan>& points);

// The kinds that have points, in the order the eye looks for them (with messages, written,
// ignored), then the lines without a place when there are some.
std::vector<EntreeLegende> Legende(const ComptesEtats& comptes, std::int64_t sansPlace);

}  // namespace morvalis
