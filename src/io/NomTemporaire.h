// The names of the files a run keeps beside its target while it writes it.
#pragma once

#include <string>
#include <string_view>

namespace morvalis {

// Tries at a free name before the folder is deemed unable to take one.
inline constexpr int kEssaisNomTemporaire = 64;

// ".morvalis-XXXXXX.tmp", six random characters: hidden, and short whatever the length of the
// target's name, so that it always fits the folder.
std::string NomTemporaireCache();
// True for a name NomTemporaireCache gives, and for no other: a sweep removes no file of the user.
bool EstNomTemporaireCache(std::string_view nom);

// ".morvalis-XXXXXX.ancien": the earlier bytes of a target rewritten in place, kept until the
// new ones are on disk. Never swept: after a kill it is what the earlier target was.
std::string NomCopieAncienne();

}  // namespace morvalis
