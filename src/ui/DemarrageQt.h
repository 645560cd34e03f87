// The start of Qt in window mode: its fatal messages caught, its dialogs in French.
#pragma once

#include <QApplication>
#include <QTranslator>

#include "state/Services.h"

namespace morvalis {

// Installed before the application object exists. A fatal message from Qt (no platform plugin
// could start, for instance) becomes `messageFatal` on `erreurs`, followed by Qt's own messages,
// the reason, and the exit status 1, instead of an abort; other messages are held back until
// TerminerDemarrageQt, so that they follow our line.
void IntercepterMessagesQt(Console& erreurs, std::string_view messageFatal);
// The application object exists: the held messages go out, later ones go out at once.
void TerminerDemarrageQt();

// Qt's own texts in French ("Annuler", "Regarder dans", ...), and French as the default locale.
// False when the translations are not installed.
bool InstallerTraductionsFrancaises(QApplication& application, QTranslator& traductions);

}  // namespace morvalis
