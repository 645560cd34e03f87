// Access letters for the captions of one window or menu, the same on both front ends: each
// caption gets an '&' before a letter no other caption of the group has, so that Alt and that
// letter reach every control from the keyboard.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvalis {

// The captions (UTF-8) with their access letters, in the same order. A caption that already
// marks one ("&" before a letter) keeps it as it is; the others take, in turn, the first letter
// of one of their words that is still free, else any free letter of theirs, else none. Letters
// are the unaccented ones of the keyboard, compared without regard to case; any other '&' of a
// caption to mark is doubled, as both toolkits want a plain '&'.
std::vector<std::string> AvecLettresAcces(std::span<const std::string_view> libelles);

}  // namespace morvalis
