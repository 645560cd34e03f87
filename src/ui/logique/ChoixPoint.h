// What a point picked on the plan leads to in the viewer: its row shown and selected, the
// filters cleared when they hide it, or a remark for a line the log says nothing about. Every
// pick replaces what the last one showed, so that no stale line stays.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/logique/JournalConversion.h"
#include "ui/logique/ModeleVisionneuse.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

struct SuiteChoixPoint {
  std::int64_t ligne = 0;  // the picked point, which the plan highlights
  // The line has a row in the log: it is selected and scrolled to, the filters cleared first
  // when they hide it. Nothing for a line without messages.
  bool montrerRangee = false;
  bool effacerFiltres = false;
  // The line under the plan, UTF-8: empty when the row tells about the line.
  std::string remarque = {};
};

SuiteChoixPoint ChoisirPoint(const JournalConversion& journal, const ModeleVisionneuse& modele,
                             const PointsDuPlan& points, std::int64_t ligne);

}  // namespace morvalis
