/*
 * Looks the line up in the log first; the viewer model is asked only about a line the log has, and
 * PointSansMessage words the remark for the others.
 */
#include "ui/logique/ChoixPoint.h"

#include "ui/logique/TextesVisionneuse.h"

namespace morvalis {

SuiteChoixPoint ChoisirPoint(const JournalConversion& journal, const ModeleVisionneuse& modele,
                             const PointsDuPlan& points, std::int64_t ligne) {
  SuiteChoixPoint suite{ligne};
  if (journal.EntreeDeLigne(ligne) >= 0) {
    suite.montrerRangee = true;
    // The row exists in the log, so a missing rank means the filters hide it.
    suite.effacerFiltres = !modele.RangDeLigne(ligne).has_value();
    return suite;
  }
  suite.remarque = PointSansMessage(points, ligne);
  return suite;
}

}  // namespace morvalis
