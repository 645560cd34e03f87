/*
 * Saves chosen lines of a conversion's source to a new file, to be corrected and converted again.
 * LignesDesRangees gathers the lines from the viewer's rows, DemandeLignesACorriger prepares the
 * save dialog, and EnregistrerLignesACorriger does the work: it sorts the lines, reads them all
 * from the source, checks the target, and only then writes. Each step that fails returns a
 * ResultatLignesACorriger naming the reason, which MessageLignesACorriger turns into a sentence.
 */
#include "ui/logique/LignesACorriger.h"

#include <algorithm>

#include "io/NomsSysteme.h"
#include "io/UtilitairesFichiers.h"
#include "ui/logique/NomAffiche.h"

namespace morvalis {

namespace {

using Issue = ResultatLignesACorriger::Issue;

ResultatLignesACorriger Echec(Issue issue) { return {.issue = issue}; }

ResultatLignesACorriger SourceIllisible(const std::string& source) {
  return {.issue = Issue::SourceRefusee,
          .refusSource = RefusSource{MotifRefusSource::Illisible, source}};
}

// Why the source did not open: what Open would say of it.
ResultatLignesACorriger SourceRefusee(SystemeFichiers& systeme, const std::string& source) {
  // The opening only answers false, so the source is checked again to learn why. When that check
  // finds nothing to refuse, the failure is still reported, as an unreadable source.
  if (auto refus = VerifierSource(systeme, source))
    return {.issue = Issue::SourceRefusee, .refusSource = std::move(refus)};
  return SourceIllisible(source);
}

ResultatLignesACorriger SourceChangee(std::int64_t ligne) {
  return {.issue = Issue::SourceChangee, .ligne = ligne};
}

// The wanted lines of the source, in order, each checked against the log's copy. Nothing is
// written before the whole source has been found as the log saw it.
std::optional<ResultatLignesACorriger> LireLignes(SystemeFichiers& systeme,
                                                  const std::string& source,
                                                  const std::vector<LigneACorriger>& voulues,
                                                  std::vector<std::string>& lues,
                                                  Identite& identiteSource) {
  FluxLecture flux;
  if (!OuvrirFichierTexte(systeme, flux, source)) return SourceRefusee(systeme, source);
  // Taken from the open stream, so that it identifies the file really read, even if the name leads
  // to another one by the time Ecrire uses it.
  identiteSource = flux.Infos().identite;
  for (const LigneACorriger& voulue : voulues) {
    while (!flux.AtEndOfStream() && flux.Line() < voulue.numero) flux.ReadLine();
    if (flux.AtEndOfStream()) break;
    const std::string_view ligne = flux.ReadLine();
    // A line the log holds no copy of has nothing to be compared with and is taken as it is.
    if (voulue.copie && *voulue.copie != ligne) return SourceChangee(voulue.numero);
    lues.emplace_back(ligne);
  }
  // A failed reading can also leave lines missing. It is asked about before the count below, so
  // that it is reported as an unreadable source and not as a changed one.
  const bool lue = flux.Arreter() == FluxLecture::Arret::Aucun;
  FermerFichierTexte(flux);
  if (!lue) return SourceIllisible(source);
  // The source is shorter than it was.
  if (lues.size() < voulues.size()) return SourceChangee(voulues[lues.size()].numero);
  return std::nullopt;
}

bool Ecrire(SystemeFichiers& systeme, const std::string& cible, const std::string& journal,
            const Identite& identiteSource, const std::vector<std::string>& lignes) {
  // When no identity is found for the log, an empty one is passed and the save goes on.
  const Identite identiteJournal = IdentiteDuNom(systeme, journal).value_or(Identite{});
  FluxEcriture flux;
  if (!CreerFichierTexteParRemplacement(systeme, flux, cible, {identiteSource, identiteJournal}))
    return false;
  // A failed write is remembered, and Close then answers false without delivering.
  for (const std::string& ligne : lignes) flux.WriteLine(ligne);
  return FermerFichierTexte(flux);
}

}  // namespace

// The result follows the rows, so a source line that has several rows appears several times:
// EnregistrerLignesACorriger sorts and removes the duplicates. A negative ligneSource means that
// the log holds no copy of the line.
std::vector<LigneACorriger> LignesDesRangees(const ModeleVisionneuse& modele) {
  std::vector<LigneACorriger> lignes;
  lignes.reserve(modele.NombreRangees());
  for (std::size_t rang = 0; rang < modele.NombreRangees(); ++rang) {
    const EntreeJournal& entree = modele.Entree(rang);
    lignes.push_back({entree.numeroLigne, entree.ligneSource >= 0
                                              ? std::optional(modele.LigneSource(rang))
                                              : std::nullopt});
  }
  return lignes;
}

DemandeFichierPoints DemandeLignesACorriger(const std::string& source, GenreFormat genre) {
  std::vector<PaireFiltre> filtres;
  for (const PaireFiltre& paire : FiltresOuverture())
    if (paire.genre == genre) filtres.push_back(paire);
  // The dialog gets the folder and the name without its extension, which is left to the filter:
  // "d/lot.ptp" gives "d" and "d/lot-a-corriger".
  const std::filesystem::path nom = CheminSysteme(NomProposeLignesACorriger(source));
  return {SensDialogue::Enregistrer, std::string(kTitreLignesACorriger), std::move(filtres), 1,
          NomSysteme(nom.parent_path()), NomSysteme(nom.parent_path() / nom.stem())};
}

// Only the last extension is set apart: "lot.v2.ptp" becomes "lot.v2-a-corriger.ptp", and a name
// without one just gets the suffix. The += joins the text directly, where /= would add a folder
// separator.
std::string NomProposeLignesACorriger(const std::string& source) {
  std::filesystem::path chemin = CheminSysteme(source);
  std::filesystem::path nom = chemin.stem();
  nom += CheminSysteme("-a-corriger");
  nom += chemin.extension();
  return NomSysteme(chemin.replace_filename(nom));
}

ResultatLignesACorriger EnregistrerLignesACorriger(SystemeFichiers& systeme,
                                                   const std::string& source,
                                                   const std::string& journal,
                                                   const std::string& cible,
                                                   std::vector<LigneACorriger> lignes) {
  if (lignes.empty()) return Echec(Issue::Aucune);
  const auto avant = [](const LigneACorriger& a, const LigneACorriger& b) {
    return a.numero < b.numero;
  };
  std::stable_sort(lignes.begin(), lignes.end(), avant);
  lignes.erase(std::unique(lignes.begin(), lignes.end(),
                           [](const LigneACorriger& a, const LigneACorriger& b) {
                             return a.numero == b.numero;
                           }),
               lignes.end());
  std::vector<std::string> lues;
  Identite identiteSource;
  if (auto echec = LireLignes(systeme, source, lignes, lues, identiteSource)) return *echec;
  // The target is checked before Ecrire creates anything, with the names of the source and the
  // log, which must not be overwritten.
  if (auto refus = VerifierCible(systeme, cible, source, journal))
    return {.issue = Issue::CibleRefusee, .refusCible = std::move(refus)};
  if (!Ecrire(systeme, cible, journal, identiteSource, lues))
    return Echec(Issue::EcritureImpossible);
  return {.issue = Issue::Ecrites, .lignes = static_cast<std::int64_t>(lues.size())};
}

namespace {

constexpr std::string_view kLesLignesDe = "Les lignes refusées de ";
constexpr std::string_view kSontDans = " sont enregistrées dans ";
constexpr std::string_view kCorrigez =
    " : corrigez-les, puis convertissez ce fichier à son tour.";
constexpr std::string_view kAucune =
    "Aucune ligne à enregistrer : aucune rangée n'est affichée. Changez les filtres ou la "
    "recherche.";
constexpr std::string_view kLaLigne = "La ligne ";
constexpr std::string_view kDe = " de ";
constexpr std::string_view kChangee =
    " n'est plus celle que le journal a relevée : la source a changé depuis sa conversion. "
    "Convertissez-la à nouveau, puis enregistrez ses lignes refusées.";
constexpr std::string_view kLeFichier = "Le fichier ";
constexpr std::string_view kPasEcrit =
    " n'a pas pu être écrit : vérifiez la place libre et vos droits sur son dossier, puis "
    "recommencez. Un fichier de ce nom déjà présent est resté tel qu'il était.";

}  // namespace

std::string MessageLignesACorriger(const ResultatLignesACorriger& resultat,
                                   const std::string& source, const std::string& cible) {
  switch (resultat.issue) {
    case Issue::Ecrites:
      // The sentence holds two names, so it is built from two pieces. The second has nothing
      // before its name, because kSontDans already leads to it.
      return MessageAutourDuNom{kLesLignesDe, kSontDans}.Pour(source) +
             MessageAutourDuNom{{}, kCorrigez}.Pour(cible);
    case Issue::Aucune: return std::string(kAucune);
    case Issue::SourceRefusee:
      // EnregistrerLignesACorriger fills in the refusal for this issue. A result built without one
      // gives an empty text instead of reading an empty optional.
      return resultat.refusSource ? MessageRefusSource(*resultat.refusSource) : std::string();
    case Issue::SourceChangee:
      return std::string(kLaLigne) + std::to_string(resultat.ligne) +
             MessageAutourDuNom{kDe, kChangee}.Pour(source);
    case Issue::CibleRefusee:
      return resultat.refusCible ? MessageRefusCible(*resultat.refusCible) : std::string();
    case Issue::EcritureImpossible: return MessageAutourDuNom{kLeFichier, kPasEcrit}.Pour(cible);
  }
  return {};
}

}  // namespace morvalis
