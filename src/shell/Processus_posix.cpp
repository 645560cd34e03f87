// Signals on Linux: blocked for the run and read from a signal descriptor, so that no handler
// and no shared flag are needed.
#include <fcntl.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "shell/Processus.h"

namespace morvalis {

namespace {

sigset_t SignauxVeilles() {
  sigset_t signaux;
  sigemptyset(&signaux);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signaux, signal);
  return signaux;
}

}  // namespace

void PreparerProcessus() {
  for (int standard = 0; standard <= 2; ++standard) {
    if (fcntl(standard, F_GETFD) != -1) continue;
    // The lowest free number is the one just found closed.
    open("/dev/null", standard == 0 ? O_RDONLY : O_WRONLY);
  }
  signal(SIGPIPE, SIG_IGN);
}

VeilleSignaux::VeilleSignaux() {
  const sigset_t signaux = SignauxVeilles();
  sigprocmask(SIG_BLOCK, &signaux, nullptr);
  descripteur_ = signalfd(-1, &signaux, SFD_CLOEXEC);
}

VeilleSignaux::~VeilleSignaux() {
  if (descripteur_ != kSansPoignee) close(static_cast<int>(descripteur_));
  const sigset_t signaux = SignauxVeilles();
  sigprocmask(SIG_UNBLOCK, &signaux, nullptr);
}

}  // namespace morvalis
