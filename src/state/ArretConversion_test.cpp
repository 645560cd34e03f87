/*
 * Checks that a stop by signal is fatal and has the expected status and log line. The line is
 * compared after conversion to UTF-8, where each "é" is the two bytes C3 A9.
 */
#include "state/ArretConversion.h"

#include <gtest/gtest.h>

#include "io/Windows1252.h"

namespace morvalis {
namespace {

TEST(ArretSurSignal, EndsAsShellsReportASignalAndWindowsAsAnyFatalStop) {
  const struct {
    int signal;
    int statut;
  } cas[] = {{2, 130}, {15, 143}, {1, 129}, {0, 1}};  // 0: an interruption of Windows
  for (const auto& c : cas) {
    const ArretConversion arret = ArretSurSignal(c.signal);
    EXPECT_TRUE(arret.EstFatal()) << c.signal;
    EXPECT_EQ(arret.statut, c.statut) << c.signal;
    EXPECT_EQ(Windows1252VersUtf8(arret.LigneJournal()),
              "ERREUR FATALE: La conversion a \xC3\xA9t\xC3\xA9 interrompue")
        << c.signal;
  }
}

}  // namespace
}  // namespace morvalis
