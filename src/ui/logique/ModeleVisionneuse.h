// The rows of the log viewer: one per source line that had messages, filtered by kind of message
// and by a text, drawn from the log as read without a copy per row, so that a virtual list of
// millions of rows costs four bytes a row. Texts are the log's own Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/logique/JournalConversion.h"
#include "ui/logique/RechercheSansAccents.h"

namespace morvalis {

// The columns of the list.
enum ColonneVisionneuse { kColonneLigne, kColonneMessages, kColonneSource, kNombreColonnes };
// Their headings, UTF-8.
inline constexpr std::string_view kTitresColonnes[kNombreColonnes] = {"Ligne", "Messages",
                                                                      "Ligne source"};
// One cell holds all the messages of a row, separated so.
inline constexpr std::string_view kSeparateurMessages = "  |  ";

class ModeleVisionneuse {
 public:
  // The log read lives as long as the model uses it; every row shown, null for none.
  void Montrer(const JournalConversion* journal);
  // Rows with read messages, rows with write messages, and rows whose log lines hold `texte`
  // (Windows-1252, without regard to case or accents; empty for all).
  void Filtrer(bool lecture, bool ecriture, std::string_view texte);

  // Rows shown, and entries of the log.
  std::size_t NombreRangees() const { return visibles_.size(); }
  std::size_t NombreEntrees() const;

  // The row of a source line among the rows shown; nothing when it had no message or is
  // filtered out.
  std::optional<std::size_t> RangDeLigne(std::int64_t numeroLigne) const;
  const EntreeJournal& Entree(std::size_t rang) const;
  // The row's messages, one per line separated by "\n", each with its kind ("LECTURE: ..." or
  // "ECRITURE: ...").
  std::string Messages(std::size_t rang) const;
  // The same on one line, for the list's cell.
  std::string MessagesEnLigne(std::size_t rang) const;
  // The copy of the source line; empty when the log holds none.
  std::string_view LigneSource(std::size_t rang) const;

 private:
  bool Correspond(const EntreeJournal& entree, const RechercheSansAccents& cherche) const;
  std::string MessagesSepares(std::size_t rang, std::string_view separateur) const;

  const JournalConversion* journal_ = nullptr;
  // Entries shown, by their index among the log's entries.
  std::vector<std::uint32_t> visibles_;
};

// "12 ligne(s) sur 40", the counts as the front end shows numbers.
std::string TexteNombreRangees(std::string_view montrees, std::string_view toutes);

}  // namespace morvalis
