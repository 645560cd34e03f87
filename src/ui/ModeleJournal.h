// The log viewer's rows as a Qt table: the viewer's model drawn, cell by cell, without a copy
// per row.
#pragma once

#include <QAbstractTableModel>

#include "ui/logique/ModeleVisionneuse.h"

namespace morvalis {

class ModeleJournal final : public QAbstractTableModel {
  Q_OBJECT

 public:
  // Under Qt::UserRole: the number of the row's source line.
  static constexpr int kRoleNumeroLigne = Qt::UserRole;

  explicit ModeleJournal(QObject* parent = nullptr);

  // The log read lives as long as the model uses it.
  void Montrer(const JournalConversion* journal);
  // `texte` as typed, searched for in the log's own bytes.
  void Filtrer(bool lecture, bool ecriture, const QString& texte);

  const ModeleVisionneuse& Visionneuse() const { return visionneuse_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  ModeleVisionneuse visionneuse_;
};

}  // namespace morvalis
