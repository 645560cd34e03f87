// The value point format (.ptv): one point per line, its quality folded into the Valeur code.
#pragma once

#include <string>
#include <string_view>

#include "points/ColonnesCommunes.h"
#include "points/DescripteurFormat.h"
#include "points/EcrivainsChamps.h"
#include "points/EnregPoint.h"
#include "points/LigneCible.h"
#include "state/JournalLignes.h"

namespace morvalis {

// Reads every field of the line, whatever the earlier ones gave; after any refusal the source
// line follows their messages in the log and the answer is false.
bool LireLignePtv(JournalLignes& journal, std::string_view ligne, EnregPoint& point);

// Builds the line of a point. With ValeurConnue its Valeur is written as read (a DC point);
// otherwise it is found from the point's planimetric precision and reliability. A field that
// cannot be written refuses the line; a Valeur that only got its fall-back still lets it through,
// the source line then following the messages in the log. True when the line is to be written.
bool EcrireLignePtv(JournalLignes& journal, std::string_view ligne, bool ValeurConnue,
                    const EnregPoint& point, LigneCible& cible);

// The two ways of reading, apart, so that they can be held to the same results. The usual one
// takes a line whose every field has its usual shape and answers false, without a message, for
// any other; the field-by-field one takes every line and writes the messages.
bool LireLignePtvUsuelle(std::string_view ligne, EnregPoint& point);
bool LireLignePtvChampParChamp(JournalLignes& journal, std::string_view ligne, EnregPoint& point);

// The two readings as a conversion calls them.
bool LirePtvUsuelle(std::string_view ligne, const OptionsConversion&, EnregPoint& point);
bool LirePtvChampParChamp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                          EnregPoint& point);

inline constexpr DescripteurFormat kFormatPtv{
    GenreFormat::Ptv,
    ".ptv",
    "Points avec valeur",
    "Points avec valeur",
    LirePtvUsuelle,
    LirePtvChampParChamp,
    {colonnes_communes::kCoordY, colonnes_communes::kCoordX, kLargeurCoordonnee}};

}  // namespace morvalis
