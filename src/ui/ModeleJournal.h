// The rows of the log viewer: one per source line that had messages, filtered by kind of
// message and by a text, drawn from the log as read without a copy per row.
#pragma once

#include <QAbstractTableModel>
#include <array>
#include <vector>

#include "ui/logique/JournalConversion.h"

namespace morvalis {

class ModeleJournal final : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Colonne { kColonneLigne, kColonneMessages, kColonneSource, kNombreColonnes };
  // Under Qt::UserRole: the number of the row's source line.
  static constexpr int kRoleNumeroLigne = Qt::UserRole;

  explicit ModeleJournal(QObject* parent = nullptr);

  // The log read lives as long as the model uses it.
  void Montrer(const JournalConversion* journal);
  // Rows with read messages, rows with write messages, and rows whose log lines hold `texte`
  // (any case; empty for all).
  void Filtrer(bool lecture, bool ecriture, const QString& texte);

  // The row of a source line among the rows shown, or -1.
  int RangDeLigne(std::int64_t numeroLigne) const;
  const EntreeJournal& Entree(int rang) const;
  // The row's messages, one per line, each with its kind ("LECTURE: ..." or "ECRITURE: ...").
  QString Messages(int rang) const;
  QString LigneSource(int rang) const;
  int NombreEntrees() const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  bool Correspond(const EntreeJournal& entree, std::string_view cherche) const;

  const JournalConversion* journal_ = nullptr;
  // Entries shown, by their index among the log's entries.
  std::vector<std::uint32_t> visibles_;
  // Each Windows-1252 byte in upper case, for searching without regard to case.
  std::array<char, 256> majuscules_;
};

}  // namespace morvalis
