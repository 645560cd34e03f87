// The filter texts of the file dialogs, "description|pattern|description|pattern", as the name
// filters of Qt's file dialog.
#pragma once

#include <QString>
#include <QStringList>

namespace morvalis {

// One name filter per pair, in the same order, so that the 1-based index of a pair is its place
// in the list plus one: the description, then the pattern in parentheses, where Qt reads it
// (once: a description that already ends with it keeps one copy). Patterns separated by ";" are
// separated by blanks, as Qt wants them. A last description without a pattern is dropped.
QStringList FiltresQt(const QString& filtre);

// The extension a name filter gives to a name typed without one: "ptv" for "... (*.ptv)";
// empty when the filter has not exactly one pattern of the form "*.ext".
QString ExtensionDuFiltre(const QString& filtreQt);

// True for the extension, without its point and in any case, of one of the four point formats.
bool EstExtensionDePoints(const QString& extension);

}  // namespace morvalis
