/*
 * Reads the points of a log's source for the plan, and empties them on failure so that a partial
 * read does not reach the caller.
 */
#include "ui/logique/SujetJournal.h"

namespace morvalis {

bool LirePointsDuSujet(SystemeFichiers& systeme, const SujetJournal& sujet,
                       const JournalConversion& journal, PointsDuPlan& points) {
  // An empty name fails here, before the file system is asked for anything.
  const bool lue = !sujet.nomSource.empty() &&
                   LirePointsDuPlan(systeme, sujet.nomSource, sujet.format, sujet.filtreTq27,
                                    journal, points);
  if (!lue) points = {};
  return lue;
}

}  // namespace morvalis
