// The conversion log: its creation by the first line, its counted messages and its statistics.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Writes one log line: "LECTURE: " or "ECRITURE: " when AvecPrefixe, "ligne N: " when
// AvecNumeroLigne (N being etat.LigneEnCours), then the message. The first line creates the log.
// With CompterErreur the read or write counter, chosen by EstLecture, grows by one. Once the run
// is stopping nothing more is written: a log that cannot be created or written stops it.
void EcrireLog(EtatGlobal& etat, bool EstLecture, bool AvecNumeroLigne, bool AvecPrefixe,
               bool CompterErreur, std::string_view Message);

// Closes a log left open and sets the three counters to 0.
void InitialiserLog(EtatGlobal& etat);
// Closes the log; a failure to deliver its last lines stops the run.
void FermerLog(EtatGlobal& etat);
// Ends the log of a stopped run with the reason, when the log itself is still sound, and closes
// it.
void TerminerLogArrete(EtatGlobal& etat, const ArretConversion& arret);

using BilanConversion = std::array<std::string, 4>;
// The four statistics, written to the log; shown by the caller once the files are in place.
BilanConversion EcrireBilanLog(EtatGlobal& etat);

}  // namespace morvalis
