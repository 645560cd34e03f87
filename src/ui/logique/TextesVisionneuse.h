// What the log and plan viewer writes beside its rows and its plan: its title, the log's header
// and statistics, a row's detail, the count of each kind of point, and what the plan says of a
// source or a point. The log's own lines stay Windows-1252; texts that name a file are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/logique/JournalConversion.h"
#include "ui/logique/ModeleVisionneuse.h"
#include "ui/logique/PointsDuPlan.h"

namespace morvalis {

// "Journal de conversion - lot.ptp.log": the log named by its file's name alone.
std::string TitreVisionneuse(const std::string& nomJournal);

// The log's header, one row per line separated by "\n": the title beside the date, then each
// file's label beside its name. Windows-1252.
std::string EnTeteJournal(const JournalConversion& journal);
// Shown in place of the header of a log that cannot be read.
std::string JournalIllisible(const std::string& nomJournal);
// The lines after the last entry (a complete log's statistics), separated by "\n".
// Windows-1252.
std::string BilanJournal(const JournalConversion& journal);

// "Ligne 12", the row's messages one per line, then the copy of its source line.
// Windows-1252.
std::string DetailRangee(const ModeleVisionneuse& visionneuse, std::size_t rang);

// Under the plan: the source's lines that have no place on it, their number as the front end
// shows numbers; or, when the source cannot be read, that it cannot.
std::string TexteIllisibles(std::string_view nombre);
std::string SourceIllisible(const std::string& nomSource);
// What a click says of the point of a line that had no message: written to the target, or left
// out by the topic filter.
std::string PointSansMessage(const PointsDuPlan& points, std::int64_t ligne);

}  // namespace morvalis
