// The TQ27 point format (.ptm), written only: 64 characters a line, 80 with an altitude.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "nombres/NombreFixe.h"
#include "points/DescripteurFormat.h"
#include "points/EnregPoint.h"
#include "points/LigneCible.h"
#include "state/JournalLignes.h"

namespace morvalis {

// Builds the TQ27 line of a point read from a .ptp line. Every writer runs; after any failure
// the source line follows their messages in the log and the answer is false.
bool EcrireLignePtm(JournalLignes& journal, std::string_view ligne, const EnregPoint& point,
                    LigneCible& cible);

// The field writers of the format. Each writes its text into its columns and, when it cannot,
// logs a counted write error and answers false.

// "PF", "CS", "OD" or "BF" for topics 1, 2, 3 and 6; two blanks and a failure for any other.
// A TQ27 transfer carries the points of the one-digit topics; those of 4, 7 and 9 are then
// refused by the writer, which logs why. The others (71 to 89, and a blank topic) are simply
// not part of it.
// Indexed by topic: true for 1, 2, 3, 4, 6, 7 and 9.
inline constexpr std::array<bool, 10> kThemesTransferesTq27 = {false, true, true, true, true,
                                                                false, true, true, false, true};
inline bool EstThemeTransfereTq27(std::int32_t Theme) {
  return Theme >= 0 && static_cast<std::size_t>(Theme) < kThemesTransferesTq27.size() &&
         kThemesTransferesTq27[static_cast<std::size_t>(Theme)];
}

// Bound within the program, never replaced by a library's: the line writer inlines them.
#pragma GCC visibility push(hidden)
bool EcrireThemePtm(JournalLignes& journal, char* texte, std::int32_t Theme);
// "KX0", the commune on three digits, "00", the plan on four: twelve characters.
bool EcrireCommunePlanPtm(JournalLignes& journal, char* texte, std::int16_t Commune,
                          std::int16_t Plan);
// One digit; natures 5 and 6 share "6". A failure outside 1 to 6.
bool EcrireNaturePtm(JournalLignes& journal, char* texte, std::int32_t Nature);
// "0" for a sheet "O", "1" otherwise.
bool EcrireFichePFP3Ptm(JournalLignes& journal, char* texte, std::int32_t FichePFP3);
// A blank for topic 1; otherwise "1" for nature 6 and "0" for the others.
bool EcrireDefiniExactementPtm(JournalLignes& journal, char* texte, std::int32_t Theme,
                               std::int32_t Nature);
// A blank for topic 1, "1" for the others.
bool EcrireAncienneBorneSpecialePtm(JournalLignes& journal, char* texte, std::int32_t Theme);
// Both precisions as "#.0" in five columns, even for a point without altitude, and both
// reliability flags ("0" for 1, "1" otherwise). One failure, whichever precision is too wide.
bool EcrirePrecFiabPtm(JournalLignes& journal, char* TextePrecPlan, char* TexteFiabPlan,
                       char* TextePrecAlt, char* TexteFiabAlt, Precision PrecPlan,
                       std::int32_t FiabPlan, Precision PrecAlt, std::int32_t FiabAlt);
#pragma GCC visibility pop

// Written only: no dialog opens it and nothing reads it.
inline constexpr DescripteurFormat kFormatPtm{
    GenreFormat::Ptm, ".ptm", {}, "Points au format TQ27", nullptr, nullptr, {}};

}  // namespace morvalis
