// A test state whose log goes to the null device, for code that runs an operation millions of
// times (micro-benchmarks, fuzz targets): a refused line costs its messages but fills no disk.
// Such code has no source or target for the log to be confused with.
#pragma once

#include "testing/EtatDeTest.h"

namespace morvalis::test {

struct EtatSansJournal : EtatDeTest {
  EtatSansJournal() { etat.NomFichierLog = "/dev/null"; }
};

}  // namespace morvalis::test
