// Workers and block sizes for the processors a process may use.
#include "state/Parallelisme.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(Parallelisme, WorkersFromThreeProcessorsUpToSixSharingOneMebibyteOfBlocks) {
  // With 4 processors, two workers, the reading thread and the run make 4 blocks, each a quarter
  // of 1 MiB. From 8 on, workers stay at 6 and blocks at an eighth. The divisions drop the
  // remainder, as ParallelismeDesCoeurs does.
  const struct {
    unsigned coeurs;
    unsigned ouvriers;
    std::size_t octetsParBloc;
  } cas[] = {{0, 0, 1 << 20},      {1, 0, 1 << 20},       {2, 0, 1 << 20},
             {3, 1, (1 << 20) / 3}, {4, 2, (1 << 20) / 4}, {7, 5, (1 << 20) / 7},
             {8, 6, (1 << 20) / 8}, {9, 6, (1 << 20) / 8}, {64, 6, (1 << 20) / 8}};
  for (const auto& c : cas) {
    const Parallelisme parallelisme = ParallelismeDesCoeurs(c.coeurs);
    EXPECT_EQ(parallelisme.ouvriers, c.ouvriers) << c.coeurs << " processors";
    EXPECT_EQ(parallelisme.octetsParBloc, c.octetsParBloc) << c.coeurs << " processors";
  }
}

}  // namespace
}  // namespace morvalis
