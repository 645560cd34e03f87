// A log opened again in the viewer ("Ouvrir un journal..."): what its header says, the
// conversion its title names, and the source it was written for, when that is still there, so
// that the viewer can show its plan.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "io/SystemeFichiers.h"
#include "points/GenreFormat.h"
#include "ui/logique/JournalConversion.h"
#include "ui/logique/SujetJournal.h"

namespace morvalis {

struct JournalRouvert {
  // The header's lines, Windows-1252 as the log holds them.
  std::string titre;
  std::string dateHeure;
  std::string sourceNommee;
  std::string cibleNommee;
  // The conversion the title names; nothing for a title the program does not know.
  std::optional<GenreFormat> genreSource;
  std::optional<GenreFormat> genreCible;
  // The source as a system name, when a readable file is found: beside the log, under the
  // log's name less ".log" (where the run wrote it), else under the absolute name it gives.
  std::optional<std::string> source;

  // The run left out the topics TQ27 does not carry: the plan shows them as ignored.
  bool FiltreTq27() const { return genreCible == GenreFormat::Ptm; }
};

enum class MotifRefusJournal {
  Illisible,     // the file cannot be opened or read
  PasUnJournal,  // its first lines are not a conversion's header
};

struct RefusJournal {
  MotifRefusJournal motif;
  std::string nom;
  bool operator==(const RefusJournal&) const = default;
};

// Reads the log into `journal` and its header. The plan, when there is a source, comes from
// LirePointsDuPlan(systeme, *source, *genreSource, FiltreTq27(), journal, ...).
std::variant<JournalRouvert, RefusJournal> RouvrirJournal(SystemeFichiers& systeme,
                                                          const std::string& nom,
                                                          JournalConversion& journal);

// What the window says, UTF-8: why the log is not shown; why its plan is not (empty when it is).
std::string MessageRefusJournal(const RefusJournal& refus);
std::string MessageSansPlan(const JournalRouvert& journal);

// What the viewer shows of the log `nomJournal` opened again: the log and the source its plan is
// read from (none when there is no plan), and what the plan says instead when it cannot be
// drawn: why there is no plan, or, once a source was found, that it cannot be read.
struct PlanRouvert {
  SujetJournal sujet;
  std::string sansPlan;
};
PlanRouvert PlanDuJournal(const std::string& nomJournal, const JournalRouvert& journal);

}  // namespace morvalis
