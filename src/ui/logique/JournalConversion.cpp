/*
 * Loads a conversion log into memory and groups its lines into entries. Charger appends the lines
 * to one block and records where each ends, then Analyser walks them once, using
 * LireMessageJournal to tell messages from other lines. The accessors cut their views out of that
 * block, so a view lasts only until the next Charger.
 */
#include "ui/logique/JournalConversion.h"

#include <algorithm>
#include <charconv>

#include "io/FluxLecture.h"

namespace morvalis {

namespace {

// The prefixes and the line reference with which the conversion writes its messages.
constexpr std::string_view kPrefixeLecture = "LECTURE: ";
constexpr std::string_view kPrefixeEcriture = "ECRITURE: ";
constexpr std::string_view kLigne = "ligne ";
constexpr std::string_view kFinReference = ": ";

}  // namespace

// In "LECTURE: ligne 12: message" the prefix ends at 9, "ligne " at 15, the number at 17 and the
// reference at 19, which becomes debutMessage. On false, `message` is left as it was.
bool LireMessageJournal(std::string_view ligne, MessageLu& message) {
  const bool lecture = ligne.starts_with(kPrefixeLecture);
  if (!lecture && !ligne.starts_with(kPrefixeEcriture)) return false;
  std::size_t position = (lecture ? kPrefixeLecture : kPrefixeEcriture).size();
  if (ligne.substr(position, kLigne.size()) != kLigne) return false;
  position += kLigne.size();
  const char* debut = ligne.data() + position;
  const char* fin = ligne.data() + ligne.size();
  std::int64_t numero = 0;
  const auto lu = std::from_chars(debut, fin, numero);
  // from_chars accepts a minus sign, hence the test for negatives; a number too large for 64 bits
  // is reported in ec and refused too.
  if (lu.ec != std::errc() || lu.ptr == debut || numero < 0) return false;
  position = static_cast<std::size_t>(lu.ptr - ligne.data());
  if (ligne.substr(position, kFinReference.size()) != kFinReference) return false;
  message = {lecture, numero, position + kFinReference.size()};
  return true;
}

bool JournalConversion::Charger(SystemeFichiers& systeme, const std::string& nom) {
  // Cleared before opening, so that a failed load leaves an empty log and not the previous one.
  texte_.clear();
  debuts_.clear();
  entrees_.clear();
  finales_.clear();
  FluxLecture flux;
  if (!flux.OpenTextFile(systeme, nom)) return false;
  texte_.reserve(flux.Infos().taille);
  // One offset more than there are lines: lines of 5 and 3 characters give 0, 5, 8. An empty file
  // leaves just 0, hence no line.
  debuts_.push_back(0);
  while (!flux.AtEndOfStream()) {
    texte_.append(flux.ReadLine());
    debuts_.push_back(texte_.size());
  }
  // A reading cut short by an error is dropped whole; the entries are still empty, as Analyser has
  // not run.
  if (flux.Arreter() != FluxLecture::Arret::Aucun) {
    texte_.clear();
    debuts_.clear();
    return false;
  }
  Analyser();
  return true;
}

// `index` must be below NombreLignes(), since the next offset is read as well.
std::string_view JournalConversion::Ligne(std::size_t index) const {
  return std::string_view(texte_).substr(debuts_[index], debuts_[index + 1] - debuts_[index]);
}

std::string_view JournalConversion::Message(std::size_t index) const {
  const std::string_view ligne = Ligne(index);
  MessageLu message;
  return LireMessageJournal(ligne, message) ? ligne.substr(message.debutMessage) : ligne;
}

bool JournalConversion::EstLecture(std::size_t index) const {
  return Ligne(index).starts_with(kPrefixeLecture);
}

// The conversion writes all the messages of a source line together, then the source line itself:
// the line after a group of messages is its copy, whatever it looks like.
void JournalConversion::Analyser() {
  const std::size_t nombre = NombreLignes();
  // The header is skipped unread, even where a line looks like a message; a log shorter than it
  // has nothing to analyse.
  std::size_t i = std::min(nombre, kLignesEnTete);
  MessageLu message;
  while (i < nombre) {
    if (!LireMessageJournal(Ligne(i), message)) {
      finales_.push_back(static_cast<std::uint32_t>(i++));
      continue;
    }
    EntreeJournal entree;
    entree.numeroLigne = message.numeroLigne;
    entree.premierMessage = static_cast<std::uint32_t>(i);
    while (i < nombre && LireMessageJournal(Ligne(i), message) &&
           message.numeroLigne == entree.numeroLigne) {
      ++entree.nombreMessages;
      (message.lecture ? entree.lecture : entree.ecriture) = true;
      ++i;
    }
    // When the log stops right after the messages, ligneSource keeps its -1.
    if (i < nombre) entree.ligneSource = static_cast<std::int64_t>(i++);
    entrees_.push_back(entree);
  }
}

// The binary search relies on entries in rising order of line number; they are stored in the order
// of the log.
std::int64_t JournalConversion::EntreeDeLigne(std::int64_t numeroLigne) const {
  const auto trouvee = std::lower_bound(
      entrees_.begin(), entrees_.end(), numeroLigne,
      [](const EntreeJournal& entree, std::int64_t numero) { return entree.numeroLigne < numero; });
  if (trouvee == entrees_.end() || trouvee->numeroLigne != numeroLigne) return -1;
  return trouvee - entrees_.begin();
}

}  // namespace morvalis
