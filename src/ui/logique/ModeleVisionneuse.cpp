/*
 * Keeps a list of indices into the log's entries and answers the view's questions by row through
 * it. Montrer lists every entry, Filtrer rebuilds the list from the whole log, and both write the
 * indices in ascending order, which RangDeLigne's binary search needs. The text accessors go from
 * row to index to entry, then read the log, so the log must outlive its use here.
 */
#include "ui/logique/ModeleVisionneuse.h"

#include <algorithm>

namespace morvalis {

void ModeleVisionneuse::Montrer(const JournalConversion* journal) {
  journal_ = journal;
  // Cleared before the null test, so that a model given no log has no rows left from the one
  // before.
  visibles_.clear();
  if (journal_ == nullptr) return;
  visibles_.resize(journal_->Entrees().size());
  for (std::uint32_t i = 0; i < visibles_.size(); ++i) visibles_[i] = i;
}

std::size_t ModeleVisionneuse::NombreEntrees() const {
  return journal_ == nullptr ? 0 : journal_->Entrees().size();
}

bool ModeleVisionneuse::Correspond(const EntreeJournal& entree,
                                   const RechercheSansAccents& cherche) const {
  // The whole log line is searched, not just the message shown, so text around the message matches
  // too.
  for (std::uint32_t i = 0; i < entree.nombreMessages; ++i)
    if (cherche.Trouve(journal_->Ligne(entree.premierMessage + i))) return true;
  // A negative ligneSource means the log holds no copy of the source line; it must be tested
  // before the cast to an unsigned index.
  return entree.ligneSource >= 0 &&
         cherche.Trouve(journal_->Ligne(static_cast<std::size_t>(entree.ligneSource)));
}

void ModeleVisionneuse::Filtrer(bool lecture, bool ecriture, std::string_view texte) {
  visibles_.clear();
  if (journal_ == nullptr) return;
  const RechercheSansAccents cherche(texte);
  const auto& entrees = journal_->Entrees();
  for (std::uint32_t i = 0; i < entrees.size(); ++i) {
    const EntreeJournal& entree = entrees[i];
    // An entry with both kinds passes when either is asked for; with both flags false none does.
    if (!((lecture && entree.lecture) || (ecriture && entree.ecriture))) continue;
    if (!cherche.EstVide() && !Correspond(entree, cherche)) continue;
    visibles_.push_back(i);
  }
}

std::optional<std::size_t> ModeleVisionneuse::RangDeLigne(std::int64_t numeroLigne) const {
  if (journal_ == nullptr) return std::nullopt;
  const std::int64_t entree = journal_->EntreeDeLigne(numeroLigne);
  if (entree < 0) return std::nullopt;
  const auto trouve =
      std::lower_bound(visibles_.begin(), visibles_.end(), static_cast<std::uint32_t>(entree));
  if (trouve == visibles_.end() || *trouve != entree) return std::nullopt;
  return static_cast<std::size_t>(trouve - visibles_.begin());
}

// Nothing is checked: a log must be set and `rang` be below NombreRangees().
const EntreeJournal& ModeleVisionneuse::Entree(std::size_t rang) const {
  return journal_->Entrees()[visibles_[rang]];
}

std::string ModeleVisionneuse::MessagesSepares(std::size_t rang,
                                               std::string_view separateur) const {
  const EntreeJournal& entree = Entree(rang);
  std::string messages;
  for (std::uint32_t i = 0; i < entree.nombreMessages; ++i) {
    const std::size_t ligne = entree.premierMessage + i;
    if (i > 0) messages += separateur;
    messages += journal_->EstLecture(ligne) ? "LECTURE: " : "ECRITURE: ";
    messages += journal_->Message(ligne);
  }
  return messages;
}

std::string ModeleVisionneuse::Messages(std::size_t rang) const {
  return MessagesSepares(rang, "\n");
}

std::string ModeleVisionneuse::MessagesEnLigne(std::size_t rang) const {
  return MessagesSepares(rang, kSeparateurMessages);
}

std::string_view ModeleVisionneuse::LigneSource(std::size_t rang) const {
  const EntreeJournal& entree = Entree(rang);
  if (entree.ligneSource < 0) return {};
  return journal_->Ligne(static_cast<std::size_t>(entree.ligneSource));
}

std::string TexteNombreRangees(std::string_view montrees, std::string_view toutes) {
  return std::string(montrees) + " ligne(s) sur " + std::string(toutes);
}

}  // namespace morvalis
