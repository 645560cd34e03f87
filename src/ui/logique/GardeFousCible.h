// The checks of the name chosen in a save dialog, made before the dialog closes: a conversion
// started from the window then never stops the program on a name the dialog could have refused.
#pragma once

#include <optional>
#include <string>

#include "io/SystemeFichiers.h"

namespace morvalis {

enum class MotifRefusCible {
  DossierInaccessible,   // the name's folder does not exist or cannot be opened
  EstUnDossier,          // the name is a folder's
  EstLaSource,           // under this name or another
  EstLeJournal,          // the source's log, under this name or another
  DossierNonInscriptible,  // no file can be created in the target's folder
  JournalImpossible,     // the source's log cannot be created or written beside it
};

struct RefusCible {
  MotifRefusCible motif;
  std::string nom;  // the file the refusal is about: the target, or the log
  bool operator==(const RefusCible&) const = default;
};

// Nothing when a conversion of `source`, logging into `journal`, can write `cible`. The names
// are compared by what the system resolves them to, so that another spelling, a link or a second
// name of the source is refused too; the folders are tried by creating (and removing at once) a
// private file in them, which leaves no trace.
std::optional<RefusCible> VerifierCible(SystemeFichiers& systeme, const std::string& cible,
                                        const std::string& source, const std::string& journal);

// What the dialog says, staying open: what is wrong and what to do. UTF-8.
std::string MessageRefusCible(const RefusCible& refus);

}  // namespace morvalis
