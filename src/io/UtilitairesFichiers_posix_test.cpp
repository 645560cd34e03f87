// The text files of a conversion under what only Linux offers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "io/SystemeFichiersSysteme.h"
#include "io/UtilitairesFichiers.h"

namespace morvalis {
namespace {

TEST(UtilitairesFichiers, ALogOnADeviceIsNotLockedAgainstOtherProcesses) {
  // Another program's lock on the null device stops no run of ours.
  const char kNul[] = "/dev/null";
  const int autre = open(kNul, O_RDONLY);
  ASSERT_GE(autre, 0);
  ASSERT_EQ(flock(autre, LOCK_EX | LOCK_NB), 0);
  SystemeFichiersSysteme systeme;
  FluxEcriture journal;
  EXPECT_TRUE(CreerFichierTexte(systeme, journal, kNul, {}));
  EXPECT_TRUE(journal.WriteLine("perdu"));
  EXPECT_TRUE(FermerFichierTexte(journal));
  close(autre);
}

}  // namespace
}  // namespace morvalis
