// The program's icon, the one its desktop entry shows, from the renderings of data/icons.
#pragma once

#include <QIcon>

namespace morvalis {

QIcon IconeProgramme();

}  // namespace morvalis
