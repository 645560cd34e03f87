/*
 * Draws the log viewer's model as a three-column Qt table. Montrer and Filtrer hand a log or a
 * filter to that model inside a model reset, which makes the attached views ask again for their
 * rows. The views then call data, which fetches one cell at a time and turns its Windows-1252
 * bytes into window text. The table keeps no rows of its own.
 */
#include "ui/ModeleJournal.h"

#include <QFontDatabase>

#include "io/Windows1252.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

ModeleJournal::ModeleJournal(QObject* parent) : QAbstractTableModel(parent) {}

void ModeleJournal::Montrer(const JournalConversion* journal) {
  beginResetModel();
  visionneuse_.Montrer(journal);
  endResetModel();
}

void ModeleJournal::Filtrer(bool lecture, bool ecriture, const QString& texte) {
  beginResetModel();
  // A typed è is two bytes in UTF-8 and one in the log, so the search text must be converted to
  // match.
  visionneuse_.Filtrer(lecture, ecriture, TexteSystemeVersWindows1252(texte.toStdString()));
  endResetModel();
}

int ModeleJournal::rowCount(const QModelIndex& parent) const {
  // A table has no rows under a cell, so a valid parent gives 0.
  return parent.isValid() ? 0 : static_cast<int>(visionneuse_.NombreRangees());
}

int ModeleJournal::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kNombreColonnes;
}

QVariant ModeleJournal::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto rang = static_cast<std::size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kColonneLigne:
          return static_cast<qlonglong>(visionneuse_.Entree(rang).numeroLigne);
        case kColonneMessages:
          return DepuisWindows1252(visionneuse_.MessagesEnLigne(rang));
        case kColonneSource:
          return DepuisWindows1252(visionneuse_.LigneSource(rang));
      }
      break;
    case Qt::ToolTipRole:
      if (index.column() == kColonneMessages) return DepuisWindows1252(visionneuse_.Messages(rang));
      break;
    case Qt::FontRole:
      // The columns of a source line only line up in a fixed font.
      if (index.column() == kColonneSource)
        return QFontDatabase::systemFont(QFontDatabase::FixedFont);
      break;
    case Qt::TextAlignmentRole:
      if (index.column() == kColonneLigne)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
      break;
    // Answered whatever the column, so that any cell of the row gives the line number.
    case kRoleNumeroLigne:
      return static_cast<qlonglong>(visionneuse_.Entree(rang).numeroLigne);
  }
  return {};
}

QVariant ModeleJournal::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kNombreColonnes)
    return {};
  return DepuisUtf8(kTitresColonnes[section]);
}

}  // namespace morvalis
