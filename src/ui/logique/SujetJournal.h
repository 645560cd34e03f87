// What a log viewer shows: a run's log and the source it tells of.
#pragma once

#include <string>

#include "io/SystemeFichiers.h"
#include "points/GenreFormat.h"
#include "ui/logique/JournalConversion.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

// System file names.
struct SujetJournal {
  std::string nomJournal;
  std::string nomSource;
  GenreFormat format = GenreFormat::Ptp;
  // The run went to .ptm, whose topic filter leaves points out.
  bool filtreTq27 = false;
};

// The points of the subject's source for its plan; none, and false, when it names no source or
// the source cannot be read.
bool LirePointsDuSujet(SystemeFichiers& systeme, const SujetJournal& sujet,
                       const JournalConversion& journal, PointsDuPlan& points);

}  // namespace morvalis
