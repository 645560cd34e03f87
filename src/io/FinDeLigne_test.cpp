// The search sixteen bytes a step finds what a byte-by-byte search finds: a CR or an LF at every
// position of texts around one, two and three steps long, looked for from every position.
#include "io/FinDeLigne.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace morvalis
