// The search sixteen bytes a step finds what a byte-by-byte search finds: a CR or an LF at every
// position of texts around one, two and three steps long, looked for from every position; the
// mask of 64 bytes marks every CR and LF, and nothing else.
#include "io/FinDeLigne.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace morvalis {
namespace {

std::size_t OctetParOctet(std::string_view texte, std::size_t depuis) {
  const std::size_t trouve = texte.find_first_of("\r\n", depuis);
  return trouve == std::string_view::npos ? texte.size() : trouve;
}

TEST(FinDeLigne, FindsTheFirstCrOrLfFromAnyPosition) {
  for (const char fin : {'\r', '\n'}) {
    for (std::size_t taille = 0; taille <= 50; ++taille) {
      for (std::size_t position = 0; position <= taille; ++position) {
        // Bytes on either side of the ends' codes, so that a search for a range would be caught.
        std::string texte(taille, '\x0b');
        for (std::size_t i = 0; i < taille; i += 3) texte[i] = '\x0c';
        if (position < taille) texte[position] = fin;
        for (std::size_t depuis = 0; depuis <= taille; ++depuis)
          ASSERT_EQ(ProchaineFinDeLigne(texte, depuis), OctetParOctet(texte, depuis))
              << "size " << taille << ", end at " << position << ", from " << depuis;
      }
    }
  }
}

TEST(FinDeLigne, MarksEveryCrAndLfAmongSixtyFourBytes) {
  std::mt19937 hasard(11);
  constexpr char kOctets[] = {'\r', '\n', '\x0b', '\x0c', ' ', 'a', '\x8d', '\x8a'};
  for (int essai = 0; essai < 2000; ++essai) {
    std::string texte(64, 'a');
    for (char& c : texte) c = kOctets[hasard() % sizeof kOctets];
    std::uint64_t attendues = 0;
    for (std::size_t i = 0; i < texte.size(); ++i)
      if (texte[i] == '\r' || texte[i] == '\n') attendues |= std::uint64_t{1} << i;
    ASSERT_EQ(FinsParmi64(texte.data()), attendues) << texte;
  }
}

}  // namespace
}  // namespace morvalis
