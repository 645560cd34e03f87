// A conversion log read back as written: its header, one entry per source line that had
// messages, and the lines after the last entry (the statistics of a complete log).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/SystemeFichiers.h"

namespace morvalis {

// A source line that had messages: its number, its messages (consecutive lines of the log) and
// the copy of the source line that follows them.
struct EntreeJournal {
  std::int64_t numeroLigne = 0;
  std::uint32_t premierMessage = 0;  // index of the first message among the log's lines
  std::uint32_t nombreMessages = 0;
  std::int64_t ligneSource = -1;  // index of the copy among the log's lines; -1 when none
  bool lecture = false;           // at least one "LECTURE: " message
  bool ecriture = false;          // at least one "ECRITURE: " message
};

// The log's lines are kept in one block with an index of their offsets, so that a log of
// millions of lines costs one allocation and a few bytes a line. They stay Windows-1252.
class JournalConversion {
 public:
  static constexpr std::size_t kLignesEnTete = 6;

  // Reads the whole file; false when it cannot be opened or read. The copy is a snapshot: a
  // later run may replace the file without touching what was read.
  bool Charger(SystemeFichiers& systeme, const std::string& nom);

  std::size_t NombreLignes() const { return debuts_.empty() ? 0 : debuts_.size() - 1; }
  std::string_view Ligne(std::size_t index) const;
  // The message of a message line without its prefix and line reference.
  std::string_view Message(std::size_t index) const;
  // "LECTURE" or "ECRITURE" for a message line.
  bool EstLecture(std::size_t index) const;

  const std::vector<EntreeJournal>& Entrees() const { return entrees_; }
  // Index of the entry of a source line, or -1 when that line had no message.
  std::int64_t EntreeDeLigne(std::int64_t numeroLigne) const;
  // Indexes of the plain lines after the header that belong to no entry: in a complete log,
  // the four statistics.
  const std::vector<std::uint32_t>& LignesFinales() const { return finales_; }

 private:
  void Analyser();

  std::string texte_;
  // Line i is [debuts_[i], debuts_[i + 1]) of texte_, without its line end.
  std::vector<std::uint64_t> debuts_;
  std::vector<EntreeJournal> entrees_;
  std::vector<std::uint32_t> finales_;
};

// The message line parts: "LECTURE: ligne 12: message" gives true, 12 and the offset of
// "message". False for any other line.
struct MessageLu {
  bool lecture;
  std::int64_t numeroLigne;
  std::size_t debutMessage;
};
bool LireMessageJournal(std::string_view ligne, MessageLu& message);

}  // namespace morvalis
