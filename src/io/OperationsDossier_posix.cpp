/*
 * Creates, checks and syncs names relative to an open folder descriptor, so that the folder's path
 * is not resolved again between steps.
 */
#include "io/OperationsDossier_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "io/NomTemporaire.h"

namespace morvalis {

int CreerFichierCache(int dossier, std::string (*nommer)(), std::string& nom) {
  for (int essai = 0; essai < kEssaisNomTemporaire; ++essai) {
    nom = nommer();
    const int fd =
        openat(dossier, nom.c_str(), O_CREAT | O_EXCL | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Only a name already taken is worth another draw; any other error would meet the next name
    // too.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool NomAtteint(int dossier, const char* nom, int fichier) {
  struct stat ouvert;
  struct stat nomme;
  // An inode number is unique only within its device, so both are compared.
  return fstat(fichier, &ouvert) == 0 &&
         fstatat(dossier, nom, &nomme, AT_SYMLINK_NOFOLLOW) == 0 &&
         ouvert.st_dev == nomme.st_dev && ouvert.st_ino == nomme.st_ino;
}

bool SynchroniserNomsDossier(int dossier) {
  return fsync(dossier) == 0 || errno == EBADF || errno == EINVAL || errno == EROFS;
}

}  // namespace morvalis
