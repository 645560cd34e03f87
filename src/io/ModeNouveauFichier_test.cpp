/*
 * Feeds ModeSousAclParDefaut access lists built byte by byte, so that no folder with such a list
 * is needed. Liste writes the version, then each entry through Ajouter; one test reads modes from
 * whole lists, the other passes texts that must give nothing.
 */
#include "io/ModeNouveauFichier.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace morvalis {
namespace {

struct Entree {
  std::uint16_t etiquette;
  std::uint16_t permission;
  std::uint32_t id;
};

// Lowest byte first, whatever the machine's own order: 0x0102 on 2 bytes adds 02, then 01.
void Ajouter(std::string& octets, std::uint32_t valeur, int taille) {
  for (int i = 0; i < taille; ++i, valeur >>= 8) octets += static_cast<char>(valeur & 0xFF);
}

std::string Liste(std::initializer_list<Entree> entrees, std::uint32_t version = 2) {
  std::string octets;
  Ajouter(octets, version, 4);
  for (const Entree& entree : entrees) {
    Ajouter(octets, entree.etiquette, 2);
    Ajouter(octets, entree.permission, 2);
    Ajouter(octets, entree.id, 4);
  }
  return octets;
}

constexpr std::uint32_t kSansId = 0xFFFFFFFF;

TEST(ModeNouveauFichier, TheMaskStandsForTheGroupClassAndExecuteIsNeverGiven) {
  // setfacl -d -m u:daemon:rw on a folder of mode 0750: u::rwx, u:daemon:rw-, g::r-x, m::rwx.
  const std::string avecMasque = Liste(
      {{0x01, 7, kSansId}, {0x02, 6, 1}, {0x04, 5, kSansId}, {0x10, 7, kSansId}, {0x20, 0, kSansId}});
  // Owner 7 & 6 = 6; the mask's 7 & 6 = 6 takes the place of the group's 5 & 6 = 4; others 0.
  EXPECT_EQ(ModeSousAclParDefaut(avecMasque), 0660u);
  // The three base entries alone: the group entry is the group class.
  const std::string sansMasque = Liste({{0x01, 6, kSansId}, {0x04, 4, kSansId}, {0x20, 4, kSansId}});
  EXPECT_EQ(ModeSousAclParDefaut(sansMasque), 0644u);
}

TEST(ModeNouveauFichier, WhatIsNoListGivesNothing) {
  const std::string base = Liste({{0x01, 6, kSansId}, {0x04, 4, kSansId}, {0x20, 4, kSansId}});
  // Empty, header alone, no entry for others, version 1, and a last entry cut short: 27 bytes,
  // where (27 - 4) % 8 leaves 7.
  for (const std::string& texte : {std::string(), Liste({}),
                                   Liste({{0x01, 6, kSansId}, {0x04, 4, kSansId}}),
                                   Liste({{0x01, 6, kSansId}, {0x04, 4, kSansId}, {0x20, 4, kSansId}}, 1),
                                   base.substr(0, base.size() - 1)})
    EXPECT_EQ(ModeSousAclParDefaut(texte), std::nullopt) << texte.size();
}

}  // namespace
}  // namespace morvalis
