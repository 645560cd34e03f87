/*
 * Turns a list of sources and a target folder into a plan, or into the first refusal met, and
 * words that refusal for the user. PlanifierLot settles the common kind and the conversion, checks
 * each file by itself, then compares the files with one another once all their names are known.
 * PreparerFichierDuLot later loads one planned file into the global state, and is to be called
 * before each run.
 */
#include "ui/logique/PlanLot.h"

#include <algorithm>

#include "conversion/TableConversions.h"
#include "io/NomsSysteme.h"
#include "io/UtilitairesFichiers.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/logique/NomAffiche.h"

namespace morvalis {

namespace {

// A source's kind, by its extension.
std::optional<GenreFormat> GenreDe(const std::string& source) {
  return GenreSourceDeLExtension(ExtensionDuNom(source));
}

// The log of a source, as Open names it.
std::string JournalDe(const std::string& source) { return source + ".log"; }

// The target of a source: in the target folder, its name less its extension, then the format's.
std::string CibleDe(const std::string& source, const std::string& dossierCible,
                    GenreFormat genreCible) {
  // stem() takes off only the last extension, and += appends without replacing: "a.b.ptp" keeps
  // "a.b" before the new extension. The source's folder is dropped here, so "d1/lot.ptp" and
  // "d2/lot.ptp" get the same target, which RefuserCroisements then refuses.
  std::filesystem::path nom = CheminSysteme(source).filename().stem();
  nom += CheminSysteme(std::string(DescripteurDe(genreCible).extension));
  return NomSysteme(CheminSysteme(dossierCible) / nom);
}

// Each target against every source and log of the batch and every target before it, by what
// the system resolves their names to.
std::optional<RefusLot> RefuserCroisements(SystemeFichiers& systeme,
                                           const std::vector<FichierDuLot>& fichiers) {
  // Gathered in full before any target is looked at, since the target of the first file may be the
  // source or log of the last. A name that gives no identity is left out.
  std::vector<Identite> sourcesEtJournaux;
  for (const FichierDuLot& fichier : fichiers)
    for (const std::string* nom : {&fichier.source, &fichier.journal})
      if (const auto identite = IdentiteDuNom(systeme, *nom))
        sourcesEtJournaux.push_back(*identite);
  std::vector<Identite> cibles;
  const auto contient = [](const std::vector<Identite>& liste, const Identite& identite) {
    return std::find(liste.begin(), liste.end(), identite) != liste.end();
  };
  for (const FichierDuLot& fichier : fichiers) {
    const auto identite = IdentiteDuNom(systeme, fichier.cible);
    if (!identite) continue;  // refused already by its own check
    // Tested before duplicates, so a target that is both is reported as a source or log.
    if (contient(sourcesEtJournaux, *identite))
      return RefusLot{MotifRefusLot::CibleEstUneSource, fichier.cible};
    if (contient(cibles, *identite))
      return RefusLot{MotifRefusLot::CibleEnDouble, fichier.cible};
    // Added only after its own tests, or each target would be found equal to itself.
    cibles.push_back(*identite);
  }
  return std::nullopt;
}

}  // namespace

std::variant<GenreFormat, RefusLot> GenreDuLot(const std::vector<std::string>& sources) {
  if (sources.empty()) return RefusLot{MotifRefusLot::AucuneSource, {}};
  const std::optional<GenreFormat> premier = GenreDe(sources.front());
  // The loop takes in the first source again, so that one without a kind is refused as SansGenre
  // and `premier` surely holds a value at the return. Sources are judged in order: the first one
  // at fault, for either reason, is the one named.
  for (const std::string& source : sources) {
    const std::optional<GenreFormat> genre = GenreDe(source);
    if (!genre) return RefusLot{MotifRefusLot::SansGenre, source};
    if (genre != premier) return RefusLot{MotifRefusLot::GenresMelanges, source};
  }
  return *premier;
}

std::variant<PlanLot, RefusLot> PlanifierLot(SystemeFichiers& systeme,
                                             const std::vector<std::string>& sources,
                                             const std::string& dossierCible,
                                             GenreFormat genreCible) {
  const auto genre = GenreDuLot(sources);
  if (const auto* refus = std::get_if<RefusLot>(&genre)) return *refus;
  const GenreFormat genreSource = std::get<GenreFormat>(genre);
  // One test serves the whole batch, as all its sources are now of one kind; the refusal names the
  // first source for want of a particular one.
  if (ConversionDe(genreSource, genreCible) == nullptr)
    return RefusLot{MotifRefusLot::ConversionInconnue, sources.front()};
  PlanLot plan{genreSource, genreCible, {}};
  for (const std::string& source : sources) {
    FichierDuLot fichier{source, CibleDe(source, dossierCible, genreCible), JournalDe(source)};
    // The source is checked before its target, and the first refusal ends the planning, so a user
    // with several faulty files learns of them one at a time.
    if (const auto refus = VerifierSource(systeme, source))
      return RefusLot{refus->motif, source};
    // The name comes from the check itself, which is given the target, the source and the log.
    if (const auto refus = VerifierCible(systeme, fichier.cible, source, fichier.journal))
      return RefusLot{refus->motif, refus->nom};
    plan.fichiers.push_back(std::move(fichier));
  }
  // Needs every target, so it can only follow the loop.
  if (auto refus = RefuserCroisements(systeme, plan.fichiers)) return *refus;
  return plan;
}

namespace {

// Each text that follows the name begins with its own space, as MessageAutourDuNom joins the parts
// with nothing between: "d/lot.txt" gives "Le fichier lot.txt n'est pas...".
constexpr std::string_view kFichier = "Le fichier ";
constexpr std::string_view kSansGenre =
    " n'est pas un fichier de points .ptv, .ptp ou .pts : retirez-le de la sélection.";
constexpr std::string_view kGenresMelanges =
    " n'est pas du même format que les autres sources : convertissez ensemble des fichiers "
    "d'un seul format, chaque format à son tour.";
constexpr std::string_view kConversionInconnue =
    " ne se convertit pas dans le format choisi : choisissez un des formats proposés.";
constexpr std::string_view kCibleEnDouble =
    " serait la cible de deux sources de noms semblables : convertissez-les dans deux dossiers "
    "différents.";
constexpr std::string_view kCibleEstUneSource =
    " est une des sources de la conversion ou l'un de leurs journaux : choisissez un autre "
    "dossier pour les fichiers cibles.";
constexpr std::string_view kAucuneSource =
    "Aucun fichier de points (.ptv, .ptp ou .pts) parmi les fichiers choisis : choisissez des "
    "fichiers de points, ou un dossier qui en contient.";

std::string MessageDuLot(MotifRefusLot motif, const std::string& nom) {
  switch (motif) {
    // The one message without a file name; GenreDuLot leaves the name empty for it.
    case MotifRefusLot::AucuneSource: return std::string(kAucuneSource);
    case MotifRefusLot::SansGenre: return MessageAutourDuNom{kFichier, kSansGenre}.Pour(nom);
    case MotifRefusLot::GenresMelanges:
      return MessageAutourDuNom{kFichier, kGenresMelanges}.Pour(nom);
    case MotifRefusLot::ConversionInconnue:
      return MessageAutourDuNom{kFichier, kConversionInconnue}.Pour(nom);
    case MotifRefusLot::CibleEnDouble:
      return MessageAutourDuNom{kFichier, kCibleEnDouble}.Pour(nom);
    case MotifRefusLot::CibleEstUneSource:
      return MessageAutourDuNom{kFichier, kCibleEstUneSource}.Pour(nom);
  }
  // Every motive returns above; this is reached only by a value outside the enumeration.
  return {};
}

}  // namespace

std::string MessageRefusLot(const RefusLot& refus) {
  // One overload per type the variant can hold, so a new type of motive does not compile until it
  // has its message. `nom` is a reference, which is enough because the visitor lives no longer
  // than the visit.
  struct Message {
    const std::string& nom;
    std::string operator()(MotifRefusLot motif) const { return MessageDuLot(motif, nom); }
    std::string operator()(MotifRefusSource motif) const {
      return MessageRefusSource({motif, nom});
    }
    std::string operator()(MotifRefusCible motif) const { return MessageRefusCible({motif, nom}); }
  };
  return std::visit(Message{refus.nom}, refus.motif);
}

void PreparerFichierDuLot(EtatGlobal& etat, const FichierDuLot& fichier) {
  etat.NomFichierSource = fichier.source;
  etat.NomFichierLog = fichier.journal;
  etat.NomFichierCible = fichier.cible;
  // Zeroed for each file, so that the errors of one are not counted with the next. The rest of the
  // state is left as it is and carries over from file to file.
  etat.NbErreursLecture = 0;
  etat.NbErreursEcriture = 0;
}

}  // namespace morvalis
