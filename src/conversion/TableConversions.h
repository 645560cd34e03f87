// The formats and the four conversions between them, registered once: each conversion pairs the
// descriptors of its source and its target, with its log title and line writer. The batch
// dispatch and the window both choose their conversion here.
#pragma once

#include <vector>

#include "conversion/ProcedureConversion.h"
#include "points/GenreFormat.h"

namespace morvalis {

struct ConversionConnue {
  const DescripteurFormat* source;
  const DescripteurFormat* cible;
  Conversion conversion;  // its title, the source's readings and the writer
};

// The descriptor of each kind, as its format declares it.
const DescripteurFormat& DescripteurDe(GenreFormat genre);
// The conversion from one kind to another; nothing for a pair the program does not convert.
const Conversion* ConversionDe(GenreFormat source, GenreFormat cible);
// The targets a source of this kind converts into, in the table's order.
std::vector<const DescripteurFormat*> CiblesDe(GenreFormat source);

}  // namespace morvalis
