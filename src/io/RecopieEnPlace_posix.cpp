// The new bytes are written over the old ones before the file is cut to its new length, so that
// putting the old bytes back never needs more room than the file already holds.
#include "io/RecopieEnPlace_posix.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "io/NomTemporaire.h"
#include "io/OperationsDossier_posix.h"

namespace morvalis {

namespace {

// Every byte of `de` to the start of `vers`; the number copied, or -1.
off_t CopierOctets(int de, int vers) {
  std::vector<char> bloc(1 << 20);
  off_t position = 0;
  for (;;) {
    const ssize_t lus = pread(de, bloc.data(), bloc.size(), position);
    if (lus < 0 && errno == EINTR) continue;
    if (lus < 0) return -1;
    if (lus == 0) return position;
    for (ssize_t ecrits = 0; ecrits < lus;) {
      const ssize_t fait = pwrite(vers, bloc.data() + ecrits,
                                  static_cast<std::size_t>(lus - ecrits), position + ecrits);
      if (fait < 0 && errno == EINTR) continue;
      if (fait <= 0) return -1;
      ecrits += fait;
    }
    position += lus;
  }
}

// `de` over `vers`, cut to its length and on disk.
bool Recopier(int de, int vers) {
  const off_t taille = CopierOctets(de, vers);
  return taille >= 0 && ftruncate(vers, taille) == 0 && fsync(vers) == 0;
}

}  // namespace

bool RecopierAvecCopieAncienne(int nouveau, int cible, int dossier) {
  std::string nomCopie;
  const int copie = CreerFichierCache(dossier, NomCopieAncienne, nomCopie);
  if (copie < 0) return false;
  const bool gardee = Recopier(cible, copie) && SynchroniserNomsDossier(dossier);
  bool restauree = false;
  const bool recopiee = gardee && Recopier(nouveau, cible);
  if (gardee && !recopiee) restauree = Recopier(copie, cible);
  close(copie);
  if (!gardee || recopiee || restauree) unlinkat(dossier, nomCopie.c_str(), 0);
  return recopiee;
}

}  // namespace morvalis
