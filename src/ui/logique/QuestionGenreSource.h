// The question asked when a source's name announces one kind of points and the filter left
// selected in the open dialog another: the filter decides, unless the user says otherwise.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "points/GenreFormat.h"

namespace morvalis {

struct QuestionGenreSource {
  struct Reponse {
    GenreFormat genre;
    std::string libelle;  // the button's caption, such as "Points avec valeur (.ptv)"
  };
  std::string texte;  // UTF-8, as the captions
  // The kind the name announces, then the filter's.
  std::array<Reponse, 2> reponses;
};

// The third button, which opens nothing.
inline constexpr std::string_view kLibelleAnnulerQuestion = "Annuler";

// Nothing when the name's extension is none of the source kinds' or agrees with the filter.
std::optional<QuestionGenreSource> QuestionGenre(const std::string& nom, GenreFormat filtre);

}  // namespace morvalis
