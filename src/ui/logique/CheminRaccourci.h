// A path shortened in the middle to fit a width, for the labels and boxes that show paths; the
// whole path stays in a tooltip. Each front end measures in its own font.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace morvalis {

// The width of a Windows-1252 text in the front end's font, in any unit. Removing characters
// never makes a text wider.
using MesureTexte = std::function<int(std::string_view)>;

// The ellipsis of Windows-1252.
inline constexpr char kPointsDeSuspension = '\x85';

// `chemin` (Windows-1252) when it fits in `largeur`; else the fewest of its characters replaced
// by one ellipsis that make it fit. The middle of the folders goes first, the file name (after
// the last '/' or '\') only when no folder is left, and then from its middle, so that its start
// and its extension stay in view. The ellipsis alone when nothing else fits.
std::string CheminRaccourci(std::string_view chemin, int largeur, const MesureTexte& mesurer);

}  // namespace morvalis
