#include "ui/logique/LettresAcces.h"

#include <gtest/gtest.h>

namespace morvalis {
namespace {

std::vector<std::string> Marquer(std::vector<std::string_view> libelles) {
  return AvecLettresAcces(libelles);
}

TEST(LettresAcces, EachCaptionOfAGroupGetsALetterOfItsOwn) {
  struct Cas {
    std::vector<std::string_view> libelles;
    std::vector<std::string> attendus;
  };
  const Cas cas[] = {
      // The option dialog: lists' labels, then the buttons.
      {{"Echelle du plan:", "Thème pour Points de situation:", "Convertir", "Abandonner"},
       {"&Echelle du plan:", "&Thème pour Points de situation:", "&Convertir", "&Abandonner"}},
      // The statistics box: "Voir le journal" beside OK, whose O is taken.
      {{"&OK", "Voir le journal"}, {"&OK", "&Voir le journal"}},
      // A word's start taken: the next word's, then any free letter.
      {{"Fermer", "Fichier source", "Filtre"}, {"&Fermer", "Fichier &source", "F&iltre"}},
      // An accented letter is passed over; an '&' of the text doubled.
      {{"Écriture", "Enregistrer & convertir"}, {"É&criture", "&Enregistrer && convertir"}},
      // A letter marked already is kept and taken from the others.
      {{"Annuler", "A&bandonner"}, {"&Annuler", "A&bandonner"}},
      {{"Lecture", "&Lecture"}, {"L&ecture", "&Lecture"}},
      // Nothing left: no letter rather than one twice.
      {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
      {{"?"}, {"?"}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Marquer(c.libelles), c.attendus) << c.libelles[0];
}

}  // namespace
}  // namespace morvalis
