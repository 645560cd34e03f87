#include "conversion/TableConversions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace morvalis {
namespace {

using G = GenreFormat;

struct Cas {
  GenreFormat source;
  std::vector<GenreFormat> cibles;  // in the order the save dialog offers them
};

const Cas kCas[] = {
    {G::Ptv, {G::Ptp}},
    {G::Ptp, {G::Ptv, G::Ptm}},
    {G::Pts, {G::Ptv}},
    {G::Ptm, {}},
};

TEST(TableConversions, EachConversionReadsItsSourcesFormatAndGoesToAWritableOne) {
  for (const Cas& cas : kCas) {
    const DescripteurFormat& source = DescripteurDe(cas.source);
    EXPECT_EQ(source.genre, cas.source);
    EXPECT_EQ(source.EstSource(), !cas.cibles.empty());
    std::vector<GenreFormat> cibles;
    for (const DescripteurFormat* cible : CiblesDe(cas.source)) {
      cibles.push_back(cible->genre);
      EXPECT_TRUE(cible->EstCible());
      const Conversion* conversion = ConversionDe(cas.source, cible->genre);
      ASSERT_NE(conversion, nullptr);
      EXPECT_EQ(conversion->lireUsuelle, source.lireUsuelle);
      EXPECT_EQ(conversion->lireChampParChamp, source.lireChampParChamp);
    }
    EXPECT_EQ(cibles, cas.cibles) << source.extension;
    for (const Cas& autre : kCas) {
      if (std::find(cibles.begin(), cibles.end(), autre.source) == cibles.end()) {
        EXPECT_EQ(ConversionDe(cas.source, autre.source), nullptr) << source.extension;
      }
    }
  }
}

}  // namespace
}  // namespace morvalis
