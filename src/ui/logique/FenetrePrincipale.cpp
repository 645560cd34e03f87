/*
 * Each command on a source or target is decided here, and its outcome is written into the shared
 * state that the conversions read. Ouvrir, OuvrirDuGenre and Deposer make their checks and then
 * meet in OuvrirSource, the one place that replaces the source. For a target, ControlerCible
 * judges the name while the dialog is open, then Enregistrer records it and answers whether to do
 * nothing, show the options or convert. A non-empty lot_ means several sources are open and
 * switches both steps to batch planning.
 */
#include "ui/logique/FenetrePrincipale.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "conversion/TableConversions.h"
#include "io/NomsSysteme.h"
#include "ui/logique/GardeFousSource.h"
#include "ui/logique/SourcesDuLot.h"

namespace morvalis {

namespace {

struct TypeDeSource {
  GenreFormat genre;
  std::int32_t type;
};
// One table serves both directions, so a listed kind survives the round trip through
// TypeFichierSource. A kind that is not listed gives 0, which reads back as Ptp.
constexpr TypeDeSource kTypesSource[] = {
    {GenreFormat::Ptv, 1}, {GenreFormat::Ptp, 0}, {GenreFormat::Pts, 4}};

constexpr std::string_view kSansSource =
    "Aucune source ouverte : Fichier > Ouvrir..., ou déposez ici un fichier de points.";
constexpr std::string_view kNonLocal =
    "Seuls des fichiers de l'ordinateur peuvent être déposés ici : enregistrez-les d'abord dans "
    "un dossier.";

// The error_code form doesn't throw when the path cannot be made absolute; the name is then used
// as it was given.
std::filesystem::path CheminAbsolu(const std::string& nom) {
  std::error_code erreur;
  std::filesystem::path chemin = std::filesystem::absolute(CheminSysteme(nom), erreur);
  return erreur ? CheminSysteme(nom) : chemin;
}

std::string DossierDe(const std::string& nom) {
  return NomSysteme(CheminAbsolu(nom).parent_path());
}

// What keeps Open from taking a source. A pipe or a device is taken, as the progress window
// shows a run of a source without a size.
std::optional<std::string> RefusOuverture(SystemeFichiers& systeme, const std::string& nom) {
  const auto refus = VerifierSource(systeme, nom);
  if (!refus || refus->motif == MotifRefusSource::PasUnFichier) return std::nullopt;
  return MessageRefusSource(*refus);
}

std::string NomSeul(const std::string& nom) {
  return NomSysteme(CheminSysteme(nom).filename());
}

// The file's name without its folder and its last extension.
std::string NomSansExtension(const std::string& nom) {
  // Only the last dot counts: "a.b.ptv" gives "a.b". Without a dot, rfind returns npos and substr
  // keeps the whole name.
  const std::string seul = NomSeul(nom);
  return seul.substr(0, seul.rfind('.'));
}

}  // namespace

std::int32_t TypeFichierDe(GenreFormat source) {
  for (const TypeDeSource& type : kTypesSource)
    if (type.genre == source) return type.type;
  return 0;
}

GenreFormat GenreDuTypeFichier(std::int32_t type) {
  for (const TypeDeSource& source : kTypesSource)
    if (source.type == type) return source.genre;
  return GenreFormat::Ptp;
}

std::string NomPropose(const std::string& nomSansExtension, const PaireFiltre& filtre) {
  return nomSansExtension + std::string(ExtensionDuFiltre(filtre));
}

bool FenetrePrincipale::EstUtilisable(Commande commande) const {
  switch (commande) {
    case Commande::Ouvrir:
    case Commande::Quitter:
    case Commande::APropos:
      return true;
    case Commande::Fermer:
    case Commande::EnregistrerSous:
      return etatFenetre_ == EtatPrincipal::SourceChoisie;
    // These are listed instead of left to a default, so that a compiler can warn when a command is
    // added and not handled.
    case Commande::Aucune:
    case Commande::MettreEnPage:
    case Commande::Imprimer:
      break;
  }
  return false;
}

DemandeFichierPoints FenetrePrincipale::DemandeOuverture() const {
  return {SensDialogue::Ouvrir, std::string(kTitreOuverture), FiltresOuverture(), 1,
          dernierDossier_, {}};
}

DemandeFichierPoints FenetrePrincipale::DemandeOuvertureJournal() const {
  return {SensDialogue::Ouvrir,
          std::string(kTitreOuvertureJournal),
          {{"Journaux de conversion (*.log)", "*.log", GenreFormat::Ptp},
           {"Tous les fichiers (*.*)", "*.*", GenreFormat::Ptp}},
          1,
          dernierDossier_,
          {}};
}

SuiteOuverture FenetrePrincipale::Ouvrir(const FichiersChoisis& choix) {
  if (choix.noms.size() != 1) return OuvrirPlusieurs(choix.noms);
  const std::string& nom = choix.noms.front();
  // This comes before the kind question, so that the user is not asked about a file that cannot be
  // opened.
  if (auto refus = RefusOuverture(etat_.services.fichiers, nom))
    return {SuiteOuverture::Action::Refusee, std::move(*refus)};
  const auto paire = PaireDIndex(FiltresOuverture(), choix.indexFiltre);
  const GenreFormat genre = paire ? paire->genre : GenreSource();
  if (auto question = QuestionGenre(nom, genre)) {
    // Only the name is kept while the question waits; the source in the state stays the earlier
    // one until OuvrirDuGenre is called.
    enQuestion_ = nom;
    return {SuiteOuverture::Action::Question, {}, std::move(question)};
  }
  OuvrirSource(nom, genre);
  return {};
}

void FenetrePrincipale::OuvrirDuGenre(GenreFormat genre) {
  if (enQuestion_.empty()) return;
  // The exchange empties the member and passes a temporary, so OuvrirSource does not hold a
  // reference to the string it clears. A second answer then finds no name and does nothing.
  OuvrirSource(std::exchange(enQuestion_, {}), genre);
}

SuiteOuverture FenetrePrincipale::OuvrirPlusieurs(const std::vector<std::string>& noms) {
  const auto genre = GenreDuLot(noms);
  if (const auto* refus = std::get_if<RefusLot>(&genre))
    return {SuiteOuverture::Action::Refusee, MessageRefusLot(*refus)};
  // Every file is checked before anything is changed, so one bad file among several leaves the
  // earlier source open.
  for (const std::string& nom : noms)
    if (auto refus = RefusOuverture(etat_.services.fichiers, nom))
      return {SuiteOuverture::Action::Refusee, std::move(*refus)};
  // front() needs at least one name, which rests on GenreDuLot refusing an empty list.
  OuvrirSource(noms.front(), std::get<GenreFormat>(genre));
  // This must follow OuvrirSource, which clears lot_; in the other order only the first file would
  // stay open.
  lot_ = noms;
  return {};
}

std::optional<std::string> FenetrePrincipale::Deposer(std::span<const std::string> noms) {
  // One empty name refuses the whole drop, even when the other names are good files.
  if (std::find(noms.begin(), noms.end(), std::string()) != noms.end())
    return std::string(kNonLocal);
  const std::vector<std::string> sources = DeplierSources({noms.begin(), noms.end()});
  // The count is taken after folders are unfolded: a folder holding a single point file opens as
  // one source, and one holding three opens as a batch.
  if (sources.size() != 1) {
    SuiteOuverture suite = OuvrirPlusieurs(sources);
    if (suite.action == SuiteOuverture::Action::Refusee) return std::move(suite.refus);
    return std::nullopt;
  }
  const std::string& nom = sources.front();
  if (auto refus = RefusOuverture(etat_.services.fichiers, nom)) return refus;
  // A drop has no filter to give the kind, so the extension alone decides and no question is
  // asked.
  const auto genre = GenreSourceDeLExtension(ExtensionDuNom(NomSeul(nom)));
  if (!genre)
    return "Le fichier " + NomSeul(nom) +
           " n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts peuvent l'être.";
  OuvrirSource(nom, *genre);
  return std::nullopt;
}

void FenetrePrincipale::OuvrirSource(const std::string& nom, GenreFormat genre) {
  // The dialogs are hidden but stay loaded, so their choices are still there at the next showing.
  CacherOptions();
  etat_.NomFichierSource = nom;
  // The extension is added, not replaced: "a.ptp" logs to "a.ptp.log".
  etat_.NomFichierLog = nom + ".log";
  etat_.NbErreursLecture = 0;
  etat_.NbErreursEcriture = 0;
  etat_.TypeFichierSource = TypeFichierDe(genre);
  dernierDossier_ = DossierDe(nom);
  etatFenetre_ = EtatPrincipal::SourceChoisie;
  // A batch left from the earlier source would make the next save plan the old files.
  lot_.clear();
  planLot_.reset();
  enQuestion_.clear();
}

void FenetrePrincipale::Fermer() {
  CacherOptions();
  etatFenetre_ = EtatPrincipal::SansSource;
  lot_.clear();
  planLot_.reset();
}

DemandeFichierPoints FenetrePrincipale::DemandeEnregistrement() const {
  const std::string& source = etat_.NomFichierSource;
  return {SensDialogue::Enregistrer,
          std::string(lot_.empty() ? kTitreEnregistrement : kTitreEnregistrementLot),
          FiltresEnregistrement(GenreSource()), 1, DossierDe(source), NomSansExtension(source)};
}

GenreFormat FenetrePrincipale::GenreSource() const {
  return GenreDuTypeFichier(etat_.TypeFichierSource);
}

std::optional<GenreFormat> FenetrePrincipale::GenreCible(int indexFiltre) const {
  const GenreFormat source = GenreSource();
  // An option dialog fixes the target whatever the filter: Ptv gives Ptp and Pts gives Ptv. The
  // filter index matters only for a source without a dialog.
  if (const DescriptionOptions* description = DescriptionOptionsDe(source))
    return description->cible;
  const auto paire = PaireDIndex(FiltresEnregistrement(source), indexFiltre);
  if (!paire) return std::nullopt;
  return paire->genre;
}

std::variant<PlanLot, RefusLot> FenetrePrincipale::PlanifierDans(const std::string& nom,
                                                                 GenreFormat cible) const {
  return PlanifierLot(etat_.services.fichiers, lot_, DossierDe(nom), cible);
}

ControleNomCible FenetrePrincipale::ControlerCible(const FichierChoisi& choix,
                                                   ExistenceFichiers& existence) const {
  const auto paire = PaireDIndex(FiltresEnregistrement(GenreSource()), choix.indexFiltre);
  const auto cible = GenreCible(choix.indexFiltre);
  // For a .ptp source, an index outside the filters lets the dialog close, and Enregistrer then
  // answers Aucune.
  if (!paire || !cible) return {VerdictNomCible::Accepte, {}};
  ControleNomCible controle = ControlerNomCible(choix.nom, *paire, existence);
  // A refusal is final, and for a name that is a folder the verdict is returned as it stands,
  // without the checks on writing a file.
  if (controle.verdict == VerdictNomCible::Refuse || existence.EstDossier(choix.nom))
    return controle;
  std::optional<std::string> refus;
  if (lot_.empty()) {
    if (const auto motif = VerifierCible(etat_.services.fichiers, choix.nom,
                                         etat_.NomFichierSource, etat_.NomFichierLog))
      refus = MessageRefusCible(*motif);
  } else if (const auto plan = PlanifierDans(choix.nom, *cible);
             const auto* motif = std::get_if<RefusLot>(&plan)) {
    refus = MessageRefusLot(*motif);
  }
  // A refusal found here replaces the milder verdict in `controle`, so the user is not asked to
  // confirm a name that would then be turned down.
  if (refus) return {VerdictNomCible::Refuse, std::move(*refus)};
  // A batch's targets take their sources' names: the extension typed is not asked about.
  if (!lot_.empty()) return {VerdictNomCible::Accepte, {}};
  return controle;
}

SuiteEnregistrement FenetrePrincipale::Enregistrer(const FichierChoisi& choix) {
  etat_.NomFichierCible = choix.nom;
  dernierDossier_ = DossierDe(choix.nom);
  const GenreFormat source = GenreSource();
  const auto cible = GenreCible(choix.indexFiltre);
  if (!cible) return {};
  // Clearing first means that a refused plan leaves LotEnregistre null, not pointing to the plan
  // of an earlier save.
  planLot_.reset();
  if (!lot_.empty()) {
    // The plan is made again because ControlerCible keeps none, and the disk may have changed
    // since; a refusal at this point ends in Aucune.
    auto plan = PlanifierDans(choix.nom, *cible);
    if (!std::holds_alternative<PlanLot>(plan)) return {};
    planLot_ = std::move(std::get<PlanLot>(plan));
  }
  if (const DescriptionOptions* description = DescriptionOptionsDe(source)) {
    // The dereference relies on Emplacement having a slot for each source kind in the dialog
    // table, today Ptv and Pts. A dialog added to that table needs a slot there too.
    std::optional<DialogueOptions>& dialogue = *Emplacement(source);
    if (!dialogue) dialogue.emplace(*description);
    dialogue->Montrer();
    // Only the kinds are filled in here; the chosen codes come from the dialog's own Convertir.
    return {SuiteEnregistrement::Action::MontrerOptions, {source, *cible}};
  }
  return {SuiteEnregistrement::Action::Convertir, {source, *cible}};
}

std::string FenetrePrincipale::TexteSource() const {
  // The window state is tested, not the name, because Fermer leaves the old name in the state.
  if (etatFenetre_ == EtatPrincipal::SansSource) return std::string(kSansSource);
  const std::string& nom = etat_.NomFichierSource;
  const DescripteurFormat& format = DescripteurDe(GenreSource());
  const std::string genre = " (" + std::string(format.nomOuverture) + ")\n";
  // make_preferred gives the folder the platform's own separators, for display only.
  const std::string dossier = NomSysteme(CheminAbsolu(nom).parent_path().make_preferred());
  if (!lot_.empty())
    return "Sources : " + std::to_string(lot_.size()) + " fichiers" + genre + dossier;
  return "Source : " + NomSeul(nom) + genre + dossier;
}

std::optional<DialogueOptions>* FenetrePrincipale::Emplacement(GenreFormat source) {
  switch (source) {
    case GenreFormat::Ptv:
      return &optionsPtv_;
    case GenreFormat::Pts:
      return &optionsPts_;
    case GenreFormat::Ptp:
    case GenreFormat::Ptm:
      break;
  }
  return nullptr;
}

DialogueOptions* FenetrePrincipale::Options(GenreFormat source) {
  std::optional<DialogueOptions>* dialogue = Emplacement(source);
  // Null covers both a kind without a slot and a slot whose dialog is not loaded. The pointer is
  // good until DechargerOptions destroys that dialog.
  return dialogue != nullptr && *dialogue ? &**dialogue : nullptr;
}

void FenetrePrincipale::DechargerOptions(GenreFormat source) {
  if (std::optional<DialogueOptions>* dialogue = Emplacement(source)) dialogue->reset();
}

void FenetrePrincipale::CacherOptions() {
  for (std::optional<DialogueOptions>* dialogue : {&optionsPtv_, &optionsPts_})
    if (*dialogue) (*dialogue)->Cacher();
}

}  // namespace morvalis
