#include "ui/logique/GardeFousCible.h"

#include "io/UtilitairesFichiers.h"
#include "ui/logique/EmplacementResolu.h"
#include "ui/logique/NomAffiche.h"

namespace morvalis {

namespace {

// Whether a new file can be made where the emplacement is: the only sure answer is to make one.
// A private temporary file is made and removed at once, as a replacement would be.
bool PeutCreerDans(SystemeFichiers& systeme, const Emplacement& emplacement) {
  if (emplacement.dossier == kSansPoignee) return true;  // a device, in no folder
  std::string nomTemporaire;
  const Poignee essai = systeme.CreerTemporaire(emplacement, nomTemporaire);
  if (essai == kSansPoignee) return false;
  // Windows removes only a closed file.
  systeme.Fermer(essai);
  systeme.SupprimerTemporaire(emplacement, nomTemporaire);
  return true;
}

// The log is written in place: a new one needs its folder, an earlier one its own write access.
// Opening an earlier log for writing neither empties nor changes it.
bool PeutEcrireJournal(SystemeFichiers& systeme, const Emplacement& journal) {
  switch (journal.genre) {
    case GenreFichier::Absent:
      return PeutCreerDans(systeme, journal);
    case GenreFichier::Regulier: {
      const Poignee essai = systeme.OuvrirEcriture(journal);
      if (essai == kSansPoignee) return false;
      systeme.Fermer(essai);
      return true;
    }
    case GenreFichier::Dossier:
      return false;
    case GenreFichier::Autre:
      return true;  // a device or a pipe, opened only by the run: it may wait for a reader
  }
  return false;
}

std::optional<RefusCible> VerifierJournal(SystemeFichiers& systeme, const std::string& journal) {
  const EmplacementResolu emplacement(systeme, journal);
  if (emplacement && PeutEcrireJournal(systeme, *emplacement)) return std::nullopt;
  return RefusCible{MotifRefusCible::JournalImpossible, journal};
}

}  // namespace

std::optional<RefusCible> VerifierCible(SystemeFichiers& systeme, const std::string& cible,
                                        const std::string& source, const std::string& journal) {
  const auto refus = [&](MotifRefusCible motif) { return RefusCible{motif, cible}; };
  const EmplacementResolu emplacement(systeme, cible);
  if (!emplacement) return refus(MotifRefusCible::DossierInaccessible);
  if (emplacement->genre == GenreFichier::Dossier) return refus(MotifRefusCible::EstUnDossier);
  if (IdentiteDuNom(systeme, source) == emplacement->identite)
    return refus(MotifRefusCible::EstLaSource);
  if (IdentiteDuNom(systeme, journal) == emplacement->identite)
    return refus(MotifRefusCible::EstLeJournal);
  if (emplacement->genre != GenreFichier::Autre && !PeutCreerDans(systeme, *emplacement))
    return refus(MotifRefusCible::DossierNonInscriptible);
  return VerifierJournal(systeme, journal);
}

namespace {

constexpr std::string_view kFichier{"Le fichier "};
constexpr std::string_view kDossierInaccessible{
    " ne peut pas être enregistré : son dossier n'existe pas ou ne peut pas être ouvert. "
    "Choisissez un dossier existant."};
constexpr std::string_view kEstUnDossier{
    " est un dossier : ouvrez-le, puis choisissez-y un nom de fichier."};
constexpr std::string_view kEstLaSource{
    " est la source de la conversion, qui doit rester intacte : choisissez un autre nom pour "
    "le fichier cible."};
constexpr std::string_view kEstLeJournal{
    " est le journal que la conversion écrit à côté de la source : choisissez un autre nom "
    "pour le fichier cible."};
constexpr std::string_view kAucunFichier{"Aucun fichier ne peut être créé dans le dossier de "};
constexpr std::string_view kDossierNonInscriptible{
    " : choisissez un dossier où vous pouvez écrire."};
constexpr std::string_view kJournal{"Le journal "};
constexpr std::string_view kJournalImpossible{
    " ne peut pas être écrit à côté de la source : copiez la source dans un dossier où vous "
    "pouvez écrire, puis ouvrez-la de là."};

MessageAutourDuNom MessageDe(MotifRefusCible motif) {
  switch (motif) {
    case MotifRefusCible::DossierInaccessible: return {kFichier, kDossierInaccessible};
    case MotifRefusCible::EstUnDossier: return {{}, kEstUnDossier};
    case MotifRefusCible::EstLaSource: return {kFichier, kEstLaSource};
    case MotifRefusCible::EstLeJournal: return {kFichier, kEstLeJournal};
    case MotifRefusCible::DossierNonInscriptible: return {kAucunFichier, kDossierNonInscriptible};
    case MotifRefusCible::JournalImpossible: return {kJournal, kJournalImpossible};
  }
  return {};
}

}  // namespace

std::string MessageRefusCible(const RefusCible& refus) {
  return MessageDe(refus.motif).Pour(refus.nom);
}

}  // namespace morvalis
