// Waits that a stop asked by a signal ends: the signals the run watches are blocked and show on
// a signal descriptor (see VeilleSignaux), which every wait of the run polls beside its file.
#pragma once

#include <cstddef>

namespace morvalis {

inline constexpr int kAucunSignal = -1;

// The signal that asked a stop, kAucunSignal when none comes within `delai` milliseconds (always,
// after that delay, when `signaux` is -1). It is left pending, so that every later wait sees it
// at once too, and the end of the run drops it.
int SignalDemande(int signaux, int delai);

enum class IssueEcriture { Faite, Echec, Interrompue };

// Writes every byte. A regular file never makes a write wait; anything else (a pipe, a FIFO, a
// terminal) takes the bytes a pipe's atomic size at a time, each once it has room, and the write
// gives up as soon as a stop is asked on `signaux` (-1 for none: it then waits as long as the
// reader does).
IssueEcriture EcrireJusquAuSignal(int fichier, const char* octets, std::size_t taille, int signaux);

}  // namespace morvalis
