// The process as a batch run needs it: standard streams that exist, no death on a closed pipe,
// and interruptions that stop the run through its own end rather than kill it.
#pragma once

#include "io/SystemeFichiers.h"

namespace morvalis {

// Standard input, output and error found closed are opened on the null device, so that no
// file of the run takes their number; a write to a closed pipe fails instead of ending the
// process.
void PreparerProcessus();

// While it lives, an interruption (SIGINT, SIGTERM and SIGHUP on Linux; Ctrl+C and the closing
// of the console on Windows) no longer ends the process: it shows on Descripteur(), where the
// reading of the source sees it and stops the run.
class VeilleSignaux {
 public:
  VeilleSignaux();
  ~VeilleSignaux();
  VeilleSignaux(const VeilleSignaux&) = delete;
  VeilleSignaux& operator=(const VeilleSignaux&) = delete;
  Poignee Descripteur() const { return descripteur_; }

 private:
  Poignee descripteur_ = kSansPoignee;
};

}  // namespace morvalis
