// Signals on Linux: blocked for the run and read from a signal descriptor, so that no handler
// and no shared flag are needed.
#include <fcntl.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>

#include "shell/Processus.h"

namespace morvalis {

namespace {

constexpr std::array kSignauxVeilles = {SIGINT, SIGTERM, SIGHUP};

sigset_t SignauxVeilles() {
  sigset_t signaux;
  sigemptyset(&signaux);
  for (const int signal : kSignauxVeilles) sigaddset(&signaux, signal);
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

// A signal that came once the run was over changes nothing of it: it is dropped, rather than
// delivered as the mask is lifted, which would end a completed run with an interruption's
// status. Ignoring a pending signal discards it.
VeilleSignaux::~VeilleSignaux() {
  if (descripteur_ != kSansPoignee) close(static_cast<int>(descripteur_));
  const sigset_t signaux = SignauxVeilles();
  struct sigaction ignorer {};
  ignorer.sa_handler = SIG_IGN;
  std::array<struct sigaction, kSignauxVeilles.size()> avant{};
  for (std::size_t i = 0; i < kSignauxVeilles.size(); ++i)
    sigaction(kSignauxVeilles[i], &ignorer, &avant[i]);
  sigprocmask(SIG_UNBLOCK, &signaux, nullptr);
  for (std::size_t i = 0; i < kSignauxVeilles.size(); ++i)
    sigaction(kSignauxVeilles[i], &avant[i], nullptr);
}

}  // namespace morvalis
