/*
 * Checks that drawn temporary names are recognised, and that kept copies and near misses are not.
 */
#include "io/NomTemporaire.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(NomTemporaire, OnlyTheNamesOfTemporaryFilesAreSwept) {
  for (int i = 0; i < 20; ++i) {
    const std::string nom = NomTemporaireCache();
    EXPECT_TRUE(EstNomTemporaireCache(nom)) << nom;
    EXPECT_FALSE(EstNomTemporaireCache(NomCopieAncienne()));
  }
  // Among them: five random characters, seven, capitals outside the alphabet, a trailing tilde, no
  // leading dot.
  for (const char* nom : {".morvalis-abc12.tmp", ".morvalis-abc123d.tmp", ".morvalis-ABC123.tmp",
                          ".morvalis-abc123.tmp~", "morvalis-abc123.tmp", ".morvalis-abc123.ancien",
                          ".morvalis-abc/12.tmp", "lot.tmp"})
    EXPECT_FALSE(EstNomTemporaireCache(nom)) << nom;
}

}  // namespace
}  // namespace morvalis
