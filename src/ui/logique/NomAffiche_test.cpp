#include "ui/logique/NomAffiche.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

TEST(NomAffiche, TheLastComponentInUtf8WhateverTheSystemsBytes) {
  struct Cas {
    const char* nom;
    const char* affiche;
  };
  const Cas cas[] = {
      {"dossier/lot.ptp", "lot.ptp"},
      {"lot.ptp", "lot.ptp"},
      {"d/\xCE\xA9-relev\xC3\xA9.ptv", "\xCE\xA9-relev\xC3\xA9.ptv"},  // UTF-8 beyond the code page
      {"d/relev\xE9.ptv", "relev\xC3\xA9.ptv"},  // a Linux name in Latin bytes
  };
  for (const Cas& c : cas) EXPECT_EQ(NomAffiche(c.nom), c.affiche) << c.nom;
  EXPECT_EQ((MessageAutourDuNom{"Le fichier ", " manque."}.Pour("d/lot.ptv")),
            "Le fichier lot.ptv manque.");
}

}  // namespace
}  // namespace morvalis
