// The end of the program in window mode, after a fatal error has been shown.
#pragma once

#include "state/Services.h"

namespace morvalis {

// Flushes the C streams and ends the process at once, without Qt's exit handlers: they would
// run while the application object still lives, deep in a menu handler.
[[noreturn]] void QuitterProcessus(int statut);

// Every window disappears, then the process ends with the given status.
class FinFenetre final : public FinProgramme {
 public:
  using Sortie = void (*)(int statut);
  explicit FinFenetre(Sortie sortie = &QuitterProcessus) : sortie_(sortie) {}
  [[noreturn]] void Terminer(int statut) override;

 private:
  Sortie sortie_;
};

}  // namespace morvalis
