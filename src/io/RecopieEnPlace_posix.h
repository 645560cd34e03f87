// The in-place rewrite of an earlier target, which must never leave it half old, half new.
#pragma once

namespace morvalis {

// Copies the bytes of `nouveau` over `cible` (open for reading and writing) and syncs it.
// Before the first byte of `cible` changes, its bytes go to a private copy in `dossier`, synced
// with its name; on any failure they are put back and the copy removed. The copy stays only
// when even that fails, or the run is killed: it is then what the earlier file was.
bool RecopierAvecCopieAncienne(int nouveau, int cible, int dossier);

}  // namespace morvalis
