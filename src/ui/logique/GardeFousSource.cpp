/*
 * Decides whether a chosen source can be read, and words the refusal in French when it cannot.
 * VerifierSource resolves the name, turns the kind found into a reason, and tries to open only
 * what is a regular file. The resulting reason then selects the text that MessageRefusSource puts
 * around the name.
 */
#include "ui/logique/GardeFousSource.h"

#include "ui/logique/EmplacementResolu.h"
#include "ui/logique/NomAffiche.h"

namespace morvalis {

namespace {

// An empty result does not yet accept the file: it only lets the caller go on to the opening
// trial.
std::optional<MotifRefusSource> MotifDuGenre(GenreFichier genre) {
  switch (genre) {
    case GenreFichier::Absent: return MotifRefusSource::Absent;
    case GenreFichier::Dossier: return MotifRefusSource::EstUnDossier;
    case GenreFichier::Autre: return MotifRefusSource::PasUnFichier;
    case GenreFichier::Regulier: return std::nullopt;
  }
  // Reached only by a value outside the enumerators; refusing it keeps it from being opened.
  return MotifRefusSource::PasUnFichier;
}

// The handle is closed at once, as only the success of the opening matters.
bool PeutLire(SystemeFichiers& systeme, const std::string& nom) {
  InfosSource infos;
  const Poignee fichier = systeme.OuvrirLecture(nom, infos);
  if (fichier == kSansPoignee) return false;
  systeme.Fermer(fichier);
  return true;
}

}  // namespace

std::optional<RefusSource> VerifierSource(SystemeFichiers& systeme, const std::string& nom) {
  // Stands when the name resolves to nothing; otherwise the kind's reason replaces it, or clears
  // it for a regular file.
  std::optional<MotifRefusSource> motif = MotifRefusSource::Absent;
  // The kind is asked first, without opening: opening a pipe would wait for its writer.
  if (const EmplacementResolu emplacement(systeme, nom); emplacement)
    motif = MotifDuGenre(emplacement->genre);
  if (!motif && !PeutLire(systeme, nom)) motif = MotifRefusSource::Illisible;
  if (!motif) return std::nullopt;
  return RefusSource{*motif, nom};
}

namespace {

constexpr std::string_view kFichier{"Le fichier "};
constexpr std::string_view kAbsent{" n'existe pas : choisissez un fichier existant."};
constexpr std::string_view kEstUnDossier{
    " est un dossier : choisissez-y un fichier de points (.ptv, .ptp ou .pts)."};
constexpr std::string_view kPasUnFichier{
    " n'est pas un fichier ordinaire : choisissez un fichier de points (.ptv, .ptp ou .pts)."};
constexpr std::string_view kIllisible{
    " ne peut pas être lu : vérifiez que vous avez le droit de le lire et qu'aucun autre "
    "programme ne le retient, puis ouvrez-le à nouveau."};

// Gives the text before and after the name. A folder's message starts with the name itself, so its
// first part is empty.
MessageAutourDuNom MessageDe(MotifRefusSource motif) {
  switch (motif) {
    case MotifRefusSource::Absent: return {kFichier, kAbsent};
    case MotifRefusSource::EstUnDossier: return {{}, kEstUnDossier};
    case MotifRefusSource::PasUnFichier: return {kFichier, kPasUnFichier};
    case MotifRefusSource::Illisible: return {kFichier, kIllisible};
  }
  return {};
}

}  // namespace

std::string MessageRefusSource(const RefusSource& refus) {
  return MessageDe(refus.motif).Pour(refus.nom);
}

}  // namespace morvalis
