#include "ui/CadreDialogue.h"

namespace morvalis {

void PreparerCadreDialogue(QWidget& dialogue, const QString& titre, QSize taille) {
  dialogue.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
  dialogue.setWindowTitle(titre);
  dialogue.setFixedSize(taille);
}

}  // namespace morvalis
