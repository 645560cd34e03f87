// The kinds of point file the program knows, one name for each everywhere: the conversions, the
// command line and the windows.
#pragma once

namespace morvalis {

enum class GenreFormat {
  Ptv,  // points with a Valeur code
  Ptp,  // points with precisions and reliabilities
  Pts,  // the DC exchange format, read only
  Ptm,  // the TQ27 exchange format, written only
};

}  // namespace morvalis
