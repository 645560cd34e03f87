// Buffered line writing; the buffer goes to the file in large blocks.
#include "io/FluxEcriture.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morvalis {

namespace {

constexpr std::size_t kTailleTampon = 1 << 20;

void FermerDossier(SystemeFichiers& systeme, Emplacement& emplacement) {
  if (emplacement.dossier != kSansPoignee)
    systeme.Fermer(std::exchange(emplacement.dossier, kSansPoignee));
}

}  // namespace

FluxEcriture::FluxEcriture(FluxEcriture&& autre) noexcept { *this = std::move(autre); }

FluxEcriture& FluxEcriture::operator=(FluxEcriture&& autre) noexcept {
  if (this != &autre) {
    Abandonner();
    systeme_ = autre.systeme_;
    fichier_ = std::exchange(autre.fichier_, kSansPoignee);
    emplacement_ = std::exchange(autre.emplacement_, {});
    tampon_ = std::move(autre.tampon_);
    rempli_ = std::exchange(autre.rempli_, 0);
    remplacement_ = autre.remplacement_;
    nomTemporaire_ = std::move(autre.nomTemporaire_);
    anticipation_ = std::move(autre.anticipation_);
    erreur_ = autre.erreur_;
    livre_ = autre.livre_;
  }
  return *this;
}

FluxEcriture::~FluxEcriture() { Abandonner(); }

bool FluxEcriture::Ouvrir(SystemeFichiers& systeme, Emplacement emplacement, Poignee fichier) {
  if (fichier == kSansPoignee) {
    FermerDossier(systeme, emplacement);
    return false;
  }
  Abandonner();
  systeme_ = &systeme;
  fichier_ = fichier;
  emplacement_ = std::move(emplacement);
  tampon_ = std::make_unique_for_overwrite<char[]>(kTailleTampon);
  rempli_ = 0;
  erreur_ = false;
  livre_ = false;
  return true;
}

bool FluxEcriture::CreateTextFile(SystemeFichiers& systeme, Emplacement emplacement) {
  Poignee fichier = kSansPoignee;
  if (emplacement.genre != GenreFichier::Dossier) fichier = systeme.OuvrirEcriture(emplacement);
  if (fichier != kSansPoignee && !systeme.Verrouiller(fichier, true)) {
    systeme.Fermer(fichier);
    fichier = kSansPoignee;
  }
  if (!Ouvrir(systeme, std::move(emplacement), fichier)) return false;
  remplacement_ = false;
  return true;
}

bool FluxEcriture::CreateTextFileParRemplacement(SystemeFichiers& systeme,
                                                 Emplacement emplacement) {
  std::string nomTemporaire;
  Poignee fichier = kSansPoignee;
  const bool direct =
      emplacement.designe != kSansPoignee || emplacement.genre == GenreFichier::Autre;
  if (direct) {
    fichier = systeme.OuvrirEcriture(emplacement);
  } else if (emplacement.genre != GenreFichier::Dossier) {
    systeme.BalayerTemporaires(emplacement);
    fichier = systeme.CreerTemporaire(emplacement, nomTemporaire);
  }
  if (!Ouvrir(systeme, std::move(emplacement), fichier)) return false;
  remplacement_ = !direct;
  nomTemporaire_ = std::move(nomTemporaire);
  if (remplacement_) anticipation_ = std::make_unique<SynchronisationAnticipee>(systeme, fichier_);
  return true;
}

bool FluxEcriture::Echouer() {
  erreur_ = true;
  return false;
}

bool FluxEcriture::EcrireDansFichier(const char* octets, std::size_t taille) {
  if (!systeme_->Ecrire(fichier_, octets, taille)) return Echouer();
  if (anticipation_ != nullptr) anticipation_->Ecrits(taille);
  return true;
}

bool FluxEcriture::Vider() {
  if (!EstOuvert() || erreur_) return false;
  if (rempli_ > 0 && !EcrireDansFichier(tampon_.get(), rempli_)) return false;
  rempli_ = 0;
  return true;
}

bool FluxEcriture::Synchroniser() {
  return Vider() && TerminerAnticipation() && (systeme_->Synchroniser(fichier_) || Echouer());
}

bool FluxEcriture::TerminerAnticipation() {
  const std::unique_ptr<SynchronisationAnticipee> anticipation = std::move(anticipation_);
  return anticipation == nullptr || anticipation->Terminer() || Echouer();
}

bool FluxEcriture::WriteLine(std::string_view texte) { return WriteLine({texte}); }

// A line that fits the buffer is put together in it, in one reservation.
bool FluxEcriture::WriteLine(std::initializer_list<std::string_view> morceaux) {
  if (!EstOuvert() || erreur_) return false;
  std::size_t taille = 0;
  for (const std::string_view morceau : morceaux) taille += morceau.size();
  if (taille <= kLigneReservable) {
    char* place = ReserverLigne(taille);
    if (place == nullptr) return false;
    for (const std::string_view morceau : morceaux)
      place = std::copy(morceau.begin(), morceau.end(), place);
    return ValiderLigne(taille);
  }
  for (const std::string_view morceau : morceaux)
    if (!Ajouter(morceau)) return false;
  return Ajouter("\r\n");
}

// Many lines at once go to the file as they are, after what the buffer holds, rather than be
// copied into it.
bool FluxEcriture::EcrireLignesTerminees(std::string_view lignes) {
  constexpr std::size_t kEcritureDirecte = 16 << 10;
  if (!EstOuvert() || erreur_) return false;
  if (lignes.size() < kEcritureDirecte) return Ajouter(lignes);
  return Vider() && EcrireDansFichier(lignes.data(), lignes.size());
}

// A piece longer than the buffer (a refused source line in the log) goes to the file as it is.
bool FluxEcriture::Ajouter(std::string_view morceau) {
  if (morceau.empty()) return true;
  if (morceau.size() > kTailleTampon - rempli_) {
    if (!Vider()) return false;
    if (morceau.size() >= kTailleTampon) return EcrireDansFichier(morceau.data(), morceau.size());
  }
  std::memcpy(tampon_.get() + rempli_, morceau.data(), morceau.size());
  rempli_ += morceau.size();
  return true;
}

char* FluxEcriture::ReserverLigne(std::size_t taille) {
  if (!EstOuvert() || erreur_ || taille > kLigneReservable) return nullptr;
  if (taille + 2 > kTailleTampon - rempli_ && !Vider()) return nullptr;
  return tampon_.get() + rempli_;
}

bool FluxEcriture::ValiderLigne(std::size_t taille) {
  if (!EstOuvert() || erreur_) return false;
  char* fin = tampon_.get() + rempli_ + taille;
  fin[0] = '\r';
  fin[1] = '\n';
  rempli_ += taille + 2;
  return true;
}

// The replacement takes the earlier file's attributes and is synced before it takes its name;
// an earlier file with other names, or an owner the replacement cannot be given, is rewritten
// in place so that its inode keeps them. An earlier file gone from its name meanwhile leaves the
// name free. The moment the name is taken is the delivery: only the folder's sync comes after.
bool FluxEcriture::Livrer() {
  const CopieAttributs copie = systeme_->CopierAttributs(emplacement_, fichier_);
  if (copie == CopieAttributs::Echec) return false;
  const bool enPlace = copie == CopieAttributs::ProprietaireNonGarde ||
                       (copie == CopieAttributs::Copies && emplacement_.liens > 1);
  if (!TerminerAnticipation() || !systeme_->Synchroniser(fichier_)) return false;
  if (enPlace) {
    livre_ = systeme_->RecopierEnPlace(fichier_, emplacement_);
    return livre_;
  }
  if (!systeme_->MettreEnPlace(fichier_, nomTemporaire_, emplacement_)) return false;
  livre_ = true;
  nomTemporaire_.clear();  // the name is now the target's
  return systeme_->SynchroniserDossier(emplacement_);
}

bool FluxEcriture::Close() {
  if (!EstOuvert()) return false;
  if (!Vider() || (remplacement_ && !Livrer())) {
    Abandonner();
    return false;
  }
  // A replacement already in place and synced is delivered; where the system closed it to give
  // it its name, there is nothing left to close.
  const bool ferme =
      !EstOuvert() || systeme_->Fermer(std::exchange(fichier_, kSansPoignee)) || remplacement_;
  Liberer();
  return ferme;
}

void FluxEcriture::Liberer() {
  if (remplacement_ && !nomTemporaire_.empty())
    systeme_->SupprimerTemporaire(emplacement_, nomTemporaire_);
  nomTemporaire_.clear();
  FermerDossier(*systeme_, emplacement_);
  rempli_ = 0;
}

void FluxEcriture::Abandonner() {
  if (systeme_ == nullptr) return;
  anticipation_.reset();  // its thread may use the file until it ends
  if (fichier_ != kSansPoignee) systeme_->Fermer(std::exchange(fichier_, kSansPoignee));
  Liberer();
}

}  // namespace morvalis
