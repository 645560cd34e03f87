#include "ui/logique/FenetrePrincipale.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "conversion/TableConversions.h"
#include "io/NomsSysteme.h"

namespace morvalis {

namespace {

struct TypeDeSource {
  GenreFormat genre;
  std::int32_t type;
};
constexpr TypeDeSource kTypesSource[] = {
    {GenreFormat::Ptv, 1}, {GenreFormat::Ptp, 0}, {GenreFormat::Pts, 4}};

constexpr std::string_view kSansSource =
    "Aucune source ouverte : Fichier > Ouvrir..., ou déposez ici un fichier de points.";
constexpr std::string_view kUnSeulFichier = "Déposez un seul fichier de points à la fois.";

std::filesystem::path CheminAbsolu(const std::string& nom) {
  std::error_code erreur;
  std::filesystem::path chemin = std::filesystem::absolute(CheminSysteme(nom), erreur);
  return erreur ? CheminSysteme(nom) : chemin;
}

std::string DossierDe(const std::string& nom) {
  return NomSysteme(CheminAbsolu(nom).parent_path());
}

std::string NomSeul(const std::string& nom) {
  return NomSysteme(CheminSysteme(nom).filename());
}

// The file's name without its folder and its last extension.
std::string NomSansExtension(const std::string& nom) {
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

void FenetrePrincipale::Ouvrir(const FichierChoisi& choix) {
  const auto paire = PaireDIndex(FiltresOuverture(), choix.indexFiltre);
  OuvrirSource(choix.nom, paire ? paire->genre : GenreDuTypeFichier(etat_.TypeFichierSource));
}

std::optional<std::string> FenetrePrincipale::Deposer(std::span<const std::string> noms) {
  if (noms.size() != 1 || noms.front().empty()) return std::string(kUnSeulFichier);
  const std::string& nom = noms.front();
  const auto genre = GenreSourceDeLExtension(ExtensionDuNom(NomSeul(nom)));
  if (!genre)
    return "Le fichier " + NomSeul(nom) +
           " n'est pas ouvert : seuls les fichiers de points .ptv, .ptp et .pts peuvent l'être.";
  OuvrirSource(nom, *genre);
  return std::nullopt;
}

void FenetrePrincipale::OuvrirSource(const std::string& nom, GenreFormat genre) {
  CacherOptions();
  etat_.NomFichierSource = nom;
  etat_.NomFichierLog = nom + ".log";
  etat_.NbErreursLecture = 0;
  etat_.NbErreursEcriture = 0;
  etat_.TypeFichierSource = TypeFichierDe(genre);
  dernierDossier_ = DossierDe(nom);
  etatFenetre_ = EtatPrincipal::SourceChoisie;
}

void FenetrePrincipale::Fermer() {
  CacherOptions();
  etatFenetre_ = EtatPrincipal::SansSource;
}

DemandeFichierPoints FenetrePrincipale::DemandeEnregistrement() const {
  const std::string& source = etat_.NomFichierSource;
  return {SensDialogue::Enregistrer, std::string(kTitreEnregistrement),
          FiltresEnregistrement(GenreDuTypeFichier(etat_.TypeFichierSource)), 1, DossierDe(source),
          NomSansExtension(source)};
}

SuiteEnregistrement FenetrePrincipale::Enregistrer(const FichierChoisi& choix) {
  etat_.NomFichierCible = choix.nom;
  dernierDossier_ = DossierDe(choix.nom);
  const GenreFormat source = GenreDuTypeFichier(etat_.TypeFichierSource);
  if (const DescriptionOptions* description = DescriptionOptionsDe(source)) {
    std::optional<DialogueOptions>& dialogue = *Emplacement(source);
    if (!dialogue) dialogue.emplace(*description);
    dialogue->Montrer();
    return {SuiteEnregistrement::Action::MontrerOptions, {source, description->cible}};
  }
  const auto paire = PaireDIndex(FiltresEnregistrement(source), choix.indexFiltre);
  if (!paire) return {};
  return {SuiteEnregistrement::Action::Convertir, {source, paire->genre}};
}

std::string FenetrePrincipale::TexteSource() const {
  if (etatFenetre_ == EtatPrincipal::SansSource) return std::string(kSansSource);
  const std::string& nom = etat_.NomFichierSource;
  const DescripteurFormat& format = DescripteurDe(GenreDuTypeFichier(etat_.TypeFichierSource));
  return "Source : " + NomSeul(nom) + " (" + std::string(format.nomOuverture) + ")\n" +
         NomSysteme(CheminAbsolu(nom).parent_path().make_preferred());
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
