// What the program knows of one kind of point file, in one place: its extension, what the file
// dialogs call it, whether it can be a source or a target, how its lines are read, and where its
// coordinates stand. Each format declares its own beside its line reader and writer.
#pragma once

#include <cstddef>
#include <string_view>

#include "points/EnregPoint.h"
#include "points/GenreFormat.h"
#include "points/OptionsConversion.h"
#include "state/JournalLignes.h"

namespace morvalis {

// Fills the point from a line of the usual shape, with nothing to report; false for any other
// line, which only the field-by-field reading takes. Every field a writer uses comes from the
// line itself, so a line it takes converts alike whatever the lines before it held.
using LectureUsuelle = bool (*)(std::string_view ligne, const OptionsConversion&, EnregPoint&);
// Fills the point from a line the usual reading refused, field by field, with its messages;
// false when the line is refused.
using LectureChampParChamp = bool (*)(JournalLignes&, std::string_view ligne,
                                      const OptionsConversion&, EnregPoint&);

// The columns of Y and X, counted from 1, and their width.
struct ColonnesCoordonnees {
  std::size_t colonneEst;
  std::size_t colonneNord;
  std::size_t largeur;
};

struct DescripteurFormat {
  GenreFormat genre;
  std::string_view extension;  // with its dot
  // What the open and the save dialogs call it, in UTF-8; empty where it is never a source, or
  // never a target.
  std::string_view nomOuverture;
  std::string_view nomEnregistrement;
  // A source's readings; null for a format that is only written.
  LectureUsuelle lireUsuelle;
  LectureChampParChamp lireChampParChamp;
  ColonnesCoordonnees coordonnees;  // a source's, for the plan

  bool EstSource() const { return lireUsuelle != nullptr; }
  bool EstCible() const { return !nomEnregistrement.empty(); }
};

}  // namespace morvalis
