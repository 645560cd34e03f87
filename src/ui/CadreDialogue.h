// The frame shared by the option dialogs and the About box.
#pragma once

#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace morvalis {

// A dialog window of fixed client size, without minimise and maximise buttons; its parent
// keeps it out of the task bar. The size is the one given, or larger when the contents need it
// (a large font, a high scale): each time it is shown the frame takes at least what its layout
// needs.
void PreparerCadreDialogue(QWidget& dialogue, const QString& titre, QSize taille);

// A push button whose text keeps a margin on each side, whatever the style's own.
void ElargirBouton(QPushButton& bouton);
// At its first showing, the window is placed as PlacerFenetre decides: its size then, no larger
// than the work area of its screen, no smaller than `minimale` where the screen allows it,
// centred on its parent window, wholly on the screen.
void PlacerALaMontre(QWidget& fenetre, QSize minimale);

}  // namespace morvalis
