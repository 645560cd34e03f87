/*
 * Puts a counter in front of the real file system. An operation that can be made to fail asks
 * Echoue first, which counts the call and says whether it is the chosen one; if so the caller gets
 * a failure, otherwise the real system's answer. Sweeping and deleting temporary files, and the
 * question about interruption, are not counted. The failure is to be chosen before other threads
 * use the object, since the setters take no lock.
 */
#include "testing/SystemeFichiersDefaillant.h"

#include <algorithm>
#include <cctype>

namespace morvalis::test {

// Ranks count from 1 within one kind of operation: with Ecrire and rank 3, two writes pass, the
// third fails and the fourth passes again. Rank 0 matches nothing, because the count is already 1
// at the first call.
bool SystemeFichiersDefaillant::Echoue(Operation operation) {
  const std::lock_guard garde(verrou_);
  const int appel = ++appels_[static_cast<std::size_t>(operation)];
  const bool echoue = operation == operation_ && appel == rang_;
  // Stays true once the chosen call has come, so a test can check that its failure really took
  // place.
  echoue_ = echoue_ || echoue;
  return echoue;
}

Poignee SystemeFichiersDefaillant::OuvrirLecture(const std::string& nom, InfosSource& infos) {
  return Echoue(Operation::OuvrirLecture) ? kSansPoignee : systeme_.OuvrirLecture(nom, infos);
}

ResultatLecture SystemeFichiersDefaillant::Lire(Poignee fichier, char* octets, std::size_t taille) {
  if (!Echoue(Operation::Lire)) return systeme_.Lire(fichier, octets, taille);
  // 0 means that no signal was chosen: the read then fails outright. Either way no byte is read
  // and the buffer is left alone.
  if (signal_ != 0) return {ResultatLecture::Etat::Interrompu, 0, signal_};
  return {ResultatLecture::Etat::Echec, 0, 0};
}

bool SystemeFichiersDefaillant::Resoudre(const std::string& nom, Emplacement& emplacement) {
  if (Echoue(Operation::Resoudre)) return false;
  if (!casseIgnoree_) return systeme_.Resoudre(nom, emplacement);
  // Only the last part of the name ignores case; the folders before it keep theirs. rfind gives
  // npos without a slash, and adding 1 wraps it round to 0.
  const std::size_t debut = nom.rfind('/') + 1;  // 0 without a slash
  std::string minuscules = nom;
  // The cast to unsigned char matters for the bytes of accented letters: tolower is undefined for
  // a negative value other than EOF.
  std::transform(minuscules.begin() + static_cast<std::ptrdiff_t>(debut), minuscules.end(),
                 minuscules.begin() + static_cast<std::ptrdiff_t>(debut),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  if (!systeme_.Resoudre(minuscules, emplacement)) return false;
  // Gives a free name back the spelling that was asked: "d/Cible.PTV" is looked up as
  // "d/cible.ptv", then nomLibre becomes "Cible.PTV".
  if (!emplacement.identite.nomLibre.empty()) emplacement.identite.nomLibre = nom.substr(debut);
  return true;
}

Poignee SystemeFichiersDefaillant::CreerTemporaire(const Emplacement& emplacement,
                                                   std::string& nomTemporaire) {
  return Echoue(Operation::CreerTemporaire) ? kSansPoignee
                                            : systeme_.CreerTemporaire(emplacement, nomTemporaire);
}

void SystemeFichiersDefaillant::BalayerTemporaires(const Emplacement& emplacement) {
  systeme_.BalayerTemporaires(emplacement);
}

Poignee SystemeFichiersDefaillant::OuvrirEcriture(const Emplacement& emplacement) {
  return Echoue(Operation::OuvrirEcriture) ? kSansPoignee : systeme_.OuvrirEcriture(emplacement);
}

bool SystemeFichiersDefaillant::Verrouiller(Poignee fichier, bool vider) {
  // && stops at the chosen failure, so the file is then neither locked nor emptied.
  return !Echoue(Operation::Verrouiller) && systeme_.Verrouiller(fichier, vider);
}

bool SystemeFichiersDefaillant::Ecrire(Poignee fichier, const char* octets, std::size_t taille) {
  // The chosen write fails whole: none of its bytes reach the file.
  return !Echoue(Operation::Ecrire) && systeme_.Ecrire(fichier, octets, taille);
}

bool SystemeFichiersDefaillant::Synchroniser(Poignee fichier) {
  return !Echoue(Operation::Synchroniser) && systeme_.Synchroniser(fichier);
}

CopieAttributs SystemeFichiersDefaillant::CopierAttributs(const Emplacement& ancien,
                                                          Poignee remplacant) {
  return Echoue(Operation::CopierAttributs) ? CopieAttributs::Echec
                                            : systeme_.CopierAttributs(ancien, remplacant);
}

bool SystemeFichiersDefaillant::MettreEnPlace(Poignee& temporaire, const std::string& nomTemporaire,
                                              const Emplacement& emplacement) {
  // On the chosen failure the temporary file keeps its name and its handle, which the caller still
  // has to deal with.
  return !Echoue(Operation::MettreEnPlace) &&
         systeme_.MettreEnPlace(temporaire, nomTemporaire, emplacement);
}

bool SystemeFichiersDefaillant::SynchroniserDossier(const Emplacement& emplacement) {
  return !Echoue(Operation::SynchroniserDossier) && systeme_.SynchroniserDossier(emplacement);
}

bool SystemeFichiersDefaillant::RecopierEnPlace(Poignee temporaire,
                                                const Emplacement& emplacement) {
  return !Echoue(Operation::RecopierEnPlace) && systeme_.RecopierEnPlace(temporaire, emplacement);
}

void SystemeFichiersDefaillant::SupprimerTemporaire(const Emplacement& emplacement,
                                                    const std::string& nomTemporaire) {
  systeme_.SupprimerTemporaire(emplacement, nomTemporaire);
}

bool SystemeFichiersDefaillant::Fermer(Poignee fichier) {
  // The descriptor is closed all the same, as a failed close leaves it on Linux.
  const bool ferme = systeme_.Fermer(fichier);
  return !Echoue(Operation::Fermer) && ferme;
}

std::optional<int> SystemeFichiersDefaillant::Interruption() {
  // A stop set by the test is repeated at each question; without one, the system's own answer
  // counts.
  return interruption_ ? interruption_ : systeme_.Interruption();
}

}  // namespace morvalis::test

