// The points of a source at their coordinates, each with what the run made of its line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "points/GenreFormat.h"
#include "ui/logique/JournalConversion.h"

namespace morvalis {

enum class EtatPoint : std::uint8_t {
  Ecrit,         // its line reached the target
  AvecMessages,  // its line had messages in the log
  Ignore,        // its line was read but left out by the run's topic filter
};

struct PointPlan {
  double est;   // Y, metres
  double nord;  // X, metres
  std::int64_t ligne;
  EtatPoint etat;
};

struct PointsDuPlan {
  std::vector<PointPlan> points;
  // Source lines whose two coordinates do not both read as numbers; they have no place.
  std::int64_t illisibles = 0;
};

// Reads the coordinate columns of every line of the source (a light reading: the run's own
// readers decide what is refused, and their verdict comes from the log). `filtreTq27` tells a
// run to .ptm, which leaves out the topics that TQ27 does not carry. False when the source cannot
// be read.
bool LirePointsDuPlan(SystemeFichiers& systeme, const std::string& nomSource, GenreFormat format,
                      bool filtreTq27, const JournalConversion& journal, PointsDuPlan& resultat);

}  // namespace morvalis
