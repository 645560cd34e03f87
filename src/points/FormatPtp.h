// The precision point format (.ptp): one point per line, precisions and reliabilities written out.
#pragma once

#include <cstdint>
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
bool LireLignePtp(JournalLignes& journal, std::string_view ligne, EnregPoint& point);

// Builds the line of a point read from a .ptv line, its precisions taken from its Valeur for the
// run's scale. Every writer runs; after any failure the source line follows their messages in
// the log and the answer is false.
bool EcrireLignePtp(JournalLignes& journal, std::string_view ligne, const EnregPoint& point,
                    std::int16_t CodeEchelle, std::int32_t ThemeSituation, LigneCible& cible);

// The two ways of reading, apart, so that they can be held to the same results. The usual one
// takes a line whose every field has its usual shape and answers false, without a message, for
// any other; the field-by-field one takes every line and writes the messages.
bool LireLignePtpUsuelle(std::string_view ligne, EnregPoint& point);
bool LireLignePtpChampParChamp(JournalLignes& journal, std::string_view ligne, EnregPoint& point);

// The two readings as a conversion calls them.
bool LirePtpUsuelle(std::string_view ligne, const OptionsConversion&, EnregPoint& point);
bool LirePtpChampParChamp(JournalLignes& journal, std::string_view ligne, const OptionsConversion&,
                          EnregPoint& point);

inline constexpr DescripteurFormat kFormatPtp{
    GenreFormat::Ptp,
    ".ptp",
    "Points avec précisions",
    "Points avec précision",
    LirePtpUsuelle,
    LirePtpChampParChamp,
    {colonnes_communes::kCoordY, colonnes_communes::kCoordX, kLargeurCoordonnee}};

}  // namespace morvalis
