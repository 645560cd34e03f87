// What some tests need of the system that not every system offers. A test that needs a missing
// one is skipped, with one of these reasons, rather than passed without running.
#pragma once

namespace morvalis::test {

// True when this process can make symbolic links (Linux can; Windows only with a privilege).
bool LiensSymboliquesPossibles();
inline constexpr char kSansLiensSymboliques[] = "this system makes no symbolic links here";

// True when a ".." in a name goes up from the folder the system has reached (Linux); false when
// the system takes it out of the name's text before it looks at any folder, as Windows does.
bool PointPointSuitLesDossiers();
inline constexpr char kPointPointDansLeTexte[] =
    "this system takes a \"..\" out of a name's text before it opens any folder";

// The device on which every write fails for want of room, where the system has one.
inline constexpr char kPeripheriquePlein[] = "/dev/full";
bool PeripheriquePleinPresent();
inline constexpr char kSansPeripheriquePlein[] = "this system has no /dev/full";

}  // namespace morvalis::test
