#include "shell/Processus.h"

#include <gtest/gtest.h>

#include <csignal>

namespace morvalis {
namespace {

// A signal that comes once the run is over must not end the process as an interruption would:
// were it delivered, this test program would die of it.
TEST(VeilleSignaux, ASignalLeftPendingAtTheEndIsDroppedAndTheDefaultComesBack) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    {
      const VeilleSignaux veille;
      ASSERT_EQ(raise(signal), 0);
      sigset_t attente;
      ASSERT_EQ(sigpending(&attente), 0);
      EXPECT_EQ(sigismember(&attente, signal), 1) << signal;
    }
    struct sigaction action {};
    ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
    EXPECT_EQ(action.sa_handler, SIG_DFL) << signal;
    sigset_t masque;
    ASSERT_EQ(sigprocmask(SIG_BLOCK, nullptr, &masque), 0);
    EXPECT_EQ(sigismember(&masque, signal), 0) << signal;
  }
}

}  // namespace
}  // namespace morvalis
