// The four conversions as one table: kinds of source and target, log title, line reader and
// writer. The batch dispatch and the window both choose their conversion here.
#pragma once

#include "conversion/ProcedureConversion.h"
#include "points/GenreFormat.h"

namespace morvalis {

struct ConversionConnue {
  GenreFormat source;
  GenreFormat cible;
  Conversion conversion;  // its title, reader and writer
};

// The conversion from one kind to another; nothing for a pair the program does not convert.
const Conversion* ConversionDe(GenreFormat source, GenreFormat cible);

}  // namespace morvalis
