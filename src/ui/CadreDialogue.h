// The frame shared by the option dialogs and the About box.
#pragma once

#include <QSize>
#include <QWidget>

namespace morvalis {

// A dialog window of fixed client size, without minimise and maximise buttons; its parent
// keeps it out of the task bar.
void PreparerCadreDialogue(QWidget& dialogue, const QString& titre, QSize taille);

}  // namespace morvalis
