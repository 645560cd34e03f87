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

}  // namespace morvalis
