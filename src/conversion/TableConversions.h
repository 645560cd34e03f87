// The four conversions as one table: kinds of source and target, log title, line reader and
// writer. The batch dispatch and the window both choose their conversion here.
#pragma once

#include "conversion/ProcedureConversion.h"

namespace morvalis {

enum class TypePoints { Ptv, Ptp, Pts, Ptm };

struct ConversionConnue {
  TypePoints source;
  TypePoints cible;
  Conversion conversion;  // its title, reader and writer
};

// The conversion from one kind to another; nothing for a pair the program does not convert.
const Conversion* ConversionDe(TypePoints source, TypePoints cible);

}  // namespace morvalis
