#include "ui/IconeProgramme.h"

// The resources live in a static library: nothing would pull them into the module without this.
// Their initialiser is declared in the global namespace.
static bool ChargerIcones() {
  Q_INIT_RESOURCE(icones);
  return true;
}

namespace morvalis {

QIcon IconeProgramme() {
  static const bool chargees = ChargerIcones();
  static_cast<void>(chargees);
  QIcon icone;
  for (int cote : {16, 32, 48, 64, 128, 256})
    icone.addFile(QStringLiteral(":/icones/morvalis-%1.png").arg(cote), QSize(cote, cote));
  return icone;
}

}  // namespace morvalis
