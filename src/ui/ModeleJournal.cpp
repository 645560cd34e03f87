#include "ui/ModeleJournal.h"

#include <QFontDatabase>
#include <algorithm>

#include "io/Windows1252.h"
#include "ui/TexteFenetre.h"

namespace morvalis {

namespace {

// One cell holds all the messages of a line; the tooltip has them one per line.
const QString kSeparateurMessages = QStringLiteral("  |  ");

}  // namespace

ModeleJournal::ModeleJournal(QObject* parent) : QAbstractTableModel(parent) {
  for (int octet = 0; octet < 256; ++octet)
    majuscules_[octet] = MajusculeWindows1252(static_cast<char>(octet));
}

void ModeleJournal::Montrer(const JournalConversion* journal) {
  beginResetModel();
  journal_ = journal;
  visibles_.clear();
  if (journal_ != nullptr) {
    visibles_.resize(journal_->Entrees().size());
    for (std::uint32_t i = 0; i < visibles_.size(); ++i) visibles_[i] = i;
  }
  endResetModel();
}

bool ModeleJournal::Correspond(const EntreeJournal& entree, std::string_view cherche) const {
  const auto contient = [&](std::string_view ligne) {
    return std::search(ligne.begin(), ligne.end(), cherche.begin(), cherche.end(),
                       [this](char a, char b) {
                         return majuscules_[static_cast<unsigned char>(a)] == b;
                       }) != ligne.end();
  };
  for (std::uint32_t i = 0; i < entree.nombreMessages; ++i)
    if (contient(journal_->Ligne(entree.premierMessage + i))) return true;
  return entree.ligneSource >= 0 &&
         contient(journal_->Ligne(static_cast<std::size_t>(entree.ligneSource)));
}

void ModeleJournal::Filtrer(bool lecture, bool ecriture, const QString& texte) {
  beginResetModel();
  visibles_.clear();
  if (journal_ != nullptr) {
    const std::string cherche =
        MajusculesWindows1252(TexteSystemeVersWindows1252(texte.toStdString()));
    const auto& entrees = journal_->Entrees();
    for (std::uint32_t i = 0; i < entrees.size(); ++i) {
      const EntreeJournal& entree = entrees[i];
      if (!((lecture && entree.lecture) || (ecriture && entree.ecriture))) continue;
      if (!cherche.empty() && !Correspond(entree, cherche)) continue;
      visibles_.push_back(i);
    }
  }
  endResetModel();
}

int ModeleJournal::RangDeLigne(std::int64_t numeroLigne) const {
  if (journal_ == nullptr) return -1;
  const std::int64_t entree = journal_->EntreeDeLigne(numeroLigne);
  if (entree < 0) return -1;
  const auto trouve =
      std::lower_bound(visibles_.begin(), visibles_.end(), static_cast<std::uint32_t>(entree));
  if (trouve == visibles_.end() || *trouve != entree) return -1;
  return static_cast<int>(trouve - visibles_.begin());
}

const EntreeJournal& ModeleJournal::Entree(int rang) const {
  return journal_->Entrees()[visibles_[static_cast<std::size_t>(rang)]];
}

QString ModeleJournal::Messages(int rang) const {
  const EntreeJournal& entree = Entree(rang);
  QStringList messages;
  for (std::uint32_t i = 0; i < entree.nombreMessages; ++i) {
    const std::size_t ligne = entree.premierMessage + i;
    messages << (journal_->EstLecture(ligne) ? QStringLiteral("LECTURE: ")
                                             : QStringLiteral("ECRITURE: ")) +
                    DepuisWindows1252(journal_->Message(ligne));
  }
  return messages.join(u'\n');
}

QString ModeleJournal::LigneSource(int rang) const {
  const EntreeJournal& entree = Entree(rang);
  if (entree.ligneSource < 0) return {};
  return DepuisWindows1252(journal_->Ligne(static_cast<std::size_t>(entree.ligneSource)));
}

int ModeleJournal::NombreEntrees() const {
  return journal_ == nullptr ? 0 : static_cast<int>(journal_->Entrees().size());
}

int ModeleJournal::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(visibles_.size());
}

int ModeleJournal::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kNombreColonnes;
}

QVariant ModeleJournal::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || journal_ == nullptr) return {};
  const int rang = index.row();
  switch (role) {
    case Qt::DisplayRole:
      switch (index.column()) {
        case kColonneLigne:
          return static_cast<qlonglong>(Entree(rang).numeroLigne);
        case kColonneMessages:
          return Messages(rang).replace(u'\n', kSeparateurMessages);
        case kColonneSource:
          return LigneSource(rang);
      }
      break;
    case Qt::ToolTipRole:
      if (index.column() == kColonneMessages) return Messages(rang);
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
    case kRoleNumeroLigne:
      return static_cast<qlonglong>(Entree(rang).numeroLigne);
  }
  return {};
}

QVariant ModeleJournal::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const QString kTitres[] = {QStringLiteral("Ligne"), QStringLiteral("Messages"),
                                    QStringLiteral("Ligne source")};
  return section >= 0 && section < kNombreColonnes ? kTitres[section] : QVariant();
}

}  // namespace morvalis
