/*
 * Turns a log read back from disk into what the viewer needs for its rows and, when possible, its
 * plan. RouvrirJournal loads the log, checks its two heading lines and copies the header into a
 * JournalRouvert, then adds the conversion its title names and the first candidate source that
 * VerifierSource accepts. MessageSansPlan and PlanDuJournal work from that structure alone,
 * without the file system. A missing source or an unknown title therefore costs only the plan: the
 * log itself is still opened.
 */
#include "ui/logique/JournalRouvert.h"

#include <filesystem>

#include "conversion/TableConversions.h"
#include "io/NomsSysteme.h"
#include "io/Windows1252.h"
#include "ui/logique/GardeFousSource.h"
#include "ui/logique/NomAffiche.h"
#include "ui/logique/TextesVisionneuse.h"

namespace morvalis {

namespace {

// The header the conversions write: title, date, then each name after its heading.
constexpr std::size_t kTitre = 0;
constexpr std::size_t kDateHeure = 1;
constexpr std::size_t kEnTeteSource = 2;
constexpr std::size_t kSource = 3;
constexpr std::size_t kEnTeteCible = 4;
constexpr std::size_t kCible = 5;
constexpr std::string_view kFichierSource = "Fichier source:";
constexpr std::string_view kFichierCible = "Fichier cible:";
constexpr std::string_view kExtensionJournal = ".log";

constexpr GenreFormat kGenres[] = {GenreFormat::Ptv, GenreFormat::Ptp, GenreFormat::Pts,
                                   GenreFormat::Ptm};

// Tries the 16 pairs of kGenres and skips those for which ConversionDe has no conversion. Both
// kinds are set together or both stay empty, which lets MessageSansPlan test genreSource alone.
void ReconnaitreConversion(JournalRouvert& rouvert) {
  for (const GenreFormat source : kGenres)
    for (const GenreFormat cible : kGenres)
      if (const Conversion* conversion = ConversionDe(source, cible);
          conversion != nullptr && conversion->titre == rouvert.titre) {
        rouvert.genreSource = source;
        rouvert.genreCible = cible;
      }
}

// Where the source may be, most likely first. The log holds its name in Windows-1252: the
// system's name is that text in UTF-8, or the same bytes for a Linux name that was not UTF-8.
// A relative name was relative to a working folder now unknown, and is not tried.
std::vector<std::string> SourcesPossibles(const std::string& nomJournal,
                                          const std::string& sourceNommee) {
  std::vector<std::string> possibles;
  // The size must be strictly greater, so a file named just ".log" gives no candidate instead of
  // an empty name. "d/lot.ptp.log" gives "d/lot.ptp".
  if (nomJournal.size() > kExtensionJournal.size() &&
      MajusculesWindows1252(nomJournal.substr(nomJournal.size() - kExtensionJournal.size())) ==
          MajusculesWindows1252(kExtensionJournal))
    possibles.push_back(nomJournal.substr(0, nomJournal.size() - kExtensionJournal.size()));
  // The loop takes each name by value because the elements of a braced list are const: the move
  // below needs a copy of its own. A name that reads the same in both encodings is simply listed
  // twice.
  for (std::string nom : {Windows1252VersUtf8(sourceNommee), sourceNommee})
    if (!nom.empty() && CheminSysteme(nom).is_absolute()) possibles.push_back(std::move(nom));
  return possibles;
}

}  // namespace

std::variant<JournalRouvert, RefusJournal> RouvrirJournal(SystemeFichiers& systeme,
                                                          const std::string& nom,
                                                          JournalConversion& journal) {
  if (!journal.Charger(systeme, nom)) return RefusJournal{MotifRefusJournal::Illisible, nom};
  // The count has to be tested first: the || stops there for a file that is too short, before
  // Ligne is asked for a heading it does not have.
  if (journal.NombreLignes() < JournalConversion::kLignesEnTete ||
      journal.Ligne(kEnTeteSource) != kFichierSource ||
      journal.Ligne(kEnTeteCible) != kFichierCible)
    return RefusJournal{MotifRefusJournal::PasUnJournal, nom};
  JournalRouvert rouvert;
  rouvert.titre = journal.Ligne(kTitre);
  rouvert.dateHeure = journal.Ligne(kDateHeure);
  rouvert.sourceNommee = journal.Ligne(kSource);
  rouvert.cibleNommee = journal.Ligne(kCible);
  ReconnaitreConversion(rouvert);
  // VerifierSource answers with a refusal, so an empty answer means the candidate is accepted. The
  // first one accepted wins, and when none is, `source` stays empty and the log is still returned.
  for (const std::string& source : SourcesPossibles(nom, rouvert.sourceNommee))
    if (!VerifierSource(systeme, source)) {
      rouvert.source = source;
      break;
    }
  return rouvert;
}

namespace {

// The name goes between two pieces of text, so the spaces and commas around it belong to the
// pieces.
constexpr std::string_view kLeJournal = "Le journal ";
constexpr std::string_view kIllisible =
    " ne peut pas être lu : vérifiez que vous avez le droit de le lire, puis ouvrez-le à "
    "nouveau.";
constexpr std::string_view kLeFichier = "Le fichier ";
constexpr std::string_view kPasUnJournal =
    " n'est pas un journal de conversion : choisissez le fichier .log qu'une conversion a "
    "écrit à côté de sa source.";
constexpr std::string_view kSourceIntrouvable =
    "Le plan ne peut pas être montré : la source que nomme le journal, ";
constexpr std::string_view kNEstPlusLa =
    ", n'est plus là. Remettez-la à côté du journal, puis ouvrez-le à nouveau.";
constexpr std::string_view kConversionInconnue =
    "Le plan ne peut pas être montré : le titre du journal ne nomme aucune des conversions "
    "du programme.";

}  // namespace

std::string MessageRefusJournal(const RefusJournal& refus) {
  switch (refus.motif) {
    case MotifRefusJournal::Illisible:
      return MessageAutourDuNom{kLeJournal, kIllisible}.Pour(refus.nom);
    case MotifRefusJournal::PasUnJournal:
      return MessageAutourDuNom{kLeFichier, kPasUnJournal}.Pour(refus.nom);
  }
  return {};
}

std::string MessageSansPlan(const JournalRouvert& journal) {
  // The title is judged before the source, since a source that was found cannot be read without
  // knowing its kind. When both are missing, the message is about the title.
  if (!journal.genreSource) return std::string(kConversionInconnue);
  if (journal.source) return {};
  // The log's Windows-1252 name is shown as a name in other bytes is.
  return MessageAutourDuNom{kSourceIntrouvable, kNEstPlusLa}.Pour(journal.sourceNommee);
}

PlanRouvert PlanDuJournal(const std::string& nomJournal, const JournalRouvert& journal) {
  const std::string sansPlan = MessageSansPlan(journal);
  // An empty message proves that both genreSource and source hold a value, which the dereferences
  // below rely on. Ptp only fills the field here, as there is no source name to read.
  if (!sansPlan.empty()) return {{nomJournal, {}, GenreFormat::Ptp, false}, sansPlan};
  // The message is filled in even though a plan is expected, so a caller cannot take a non-empty
  // sansPlan as the sign that there is none: the empty source name is that sign.
  return {{nomJournal, *journal.source, *journal.genreSource, journal.FiltreTq27()},
          SourceIllisible(*journal.source)};
}

}  // namespace morvalis
