#include "io/AttenteSignal_posix.h"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace morvalis {

int SignalDemande(int signaux, int delai) {
  // Without a descriptor the delay is still waited, so that a caller trying again does not spin.
  pollfd attente{signaux, POLLIN, 0};
  if (poll(&attente, signaux < 0 ? 0 : 1, delai) <= 0 || signaux < 0) return kAucunSignal;
  signalfd_siginfo recu;
  if (read(signaux, &recu, sizeof recu) != sizeof recu) return kAucunSignal;
  const int signal = static_cast<int>(recu.ssi_signo);
  // Sent to the process, not to this thread: every thread's descriptor sees it.
  kill(getpid(), signal);
  return signal;
}

IssueEcriture EcrireJusquAuSignal(int fichier, const char* octets, std::size_t taille,
                                  int signaux) {
  struct stat etat;
  const bool attendre = fstat(fichier, &etat) != 0 || !S_ISREG(etat.st_mode);
  std::array<pollfd, 2> attente{{{fichier, POLLOUT, 0}, {signaux, POLLIN, 0}}};
  const nfds_t nombre = signaux < 0 ? 1 : 2;
  while (taille > 0) {
    if (attendre) {
      if (poll(attente.data(), nombre, -1) < 0) {
        if (errno == EINTR) continue;
        return IssueEcriture::Echec;
      }
      if (nombre == 2 && (attente[1].revents & POLLIN)) return IssueEcriture::Interrompue;
    }
    const std::size_t morceau = attendre ? std::min<std::size_t>(taille, PIPE_BUF) : taille;
    const ssize_t ecrits = write(fichier, octets, morceau);
    if (ecrits < 0) {
      if (errno == EINTR) continue;
      return IssueEcriture::Echec;
    }
    octets += ecrits;
    taille -= static_cast<std::size_t>(ecrits);
  }
  return IssueEcriture::Faite;
}

}  // namespace morvalis
