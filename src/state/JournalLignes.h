// What the line readers and writers report to: the messages of the line being converted, the
// lines a conversion leaves out, and the value tables they look up. A run reports into its log;
// a trial conversion of a line only notes that it would have reported anything.
#pragma once

#include <string_view>

#include "tables/TablesValeurs.h"

namespace morvalis {

class JournalLignes {
 public:
  enum class Genre {
    ErreurLecture,     // "LECTURE: ligne N: " and the message, counted
    ErreurEcriture,    // "ECRITURE: ligne N: " and the message, counted
    RemarqueEcriture,  // "ECRITURE: ligne N: " and the message, not counted
    Texte,             // the text alone, such as the source line after its messages
  };

  explicit JournalLignes(const TablesValeurs& tables) : tables_(tables) {}
  JournalLignes(const JournalLignes&) = delete;
  JournalLignes& operator=(const JournalLignes&) = delete;

  virtual void Signaler(Genre genre, std::string_view texte) = 0;
  // A line that the conversion leaves out on purpose, without a message.
  virtual void IgnorerLigne() = 0;
  const TablesValeurs& Tables() const { return tables_; }

 protected:
  ~JournalLignes() = default;

 private:
  const TablesValeurs& tables_;
};

inline void SignalerErreurLecture(JournalLignes& journal, std::string_view message) {
  journal.Signaler(JournalLignes::Genre::ErreurLecture, message);
}
inline void SignalerErreurEcriture(JournalLignes& journal, std::string_view message) {
  journal.Signaler(JournalLignes::Genre::ErreurEcriture, message);
}
inline void SignalerRemarqueEcriture(JournalLignes& journal, std::string_view message) {
  journal.Signaler(JournalLignes::Genre::RemarqueEcriture, message);
}
inline void EcrireLigneLog(JournalLignes& journal, std::string_view texte) {
  journal.Signaler(JournalLignes::Genre::Texte, texte);
}
inline void CompterLigneIgnoree(JournalLignes& journal) { journal.IgnorerLigne(); }

}  // namespace morvalis
