#include "ui/logique/ChoixPoint.h"

#include <algorithm>

namespace morvalis {

namespace {

constexpr std::string_view kLigne = "Ligne ";
constexpr std::string_view kIgnoree =
    " : laissée de côté par le filtre des thèmes, sans message";
constexpr std::string_view kEcrite = " : écrite dans la cible, sans message";

}  // namespace

SuiteChoixPoint ChoisirPoint(const JournalConversion& journal, const ModeleVisionneuse& modele,
                             const PointsDuPlan& points, std::int64_t ligne) {
  SuiteChoixPoint suite{ligne};
  if (journal.EntreeDeLigne(ligne) >= 0) {
    suite.montrerRangee = true;
    suite.effacerFiltres = !modele.RangDeLigne(ligne).has_value();
    return suite;
  }
  const auto point = std::find_if(points.points.begin(), points.points.end(),
                                  [&](const PointPlan& p) { return p.ligne == ligne; });
  const bool ignore = point != points.points.end() && point->etat == EtatPoint::Ignore;
  suite.remarque = std::string(kLigne) + std::to_string(ligne) +
                   std::string(ignore ? kIgnoree : kEcrite);
  return suite;
}

}  // namespace morvalis
