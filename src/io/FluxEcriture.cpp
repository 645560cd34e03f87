// Buffered line writing; the buffer goes to the file in large blocks.
#include "io/FluxEcriture.h"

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
    remplacement_ = autre.remplacement_;
    nomTemporaire_ = std::move(autre.nomTemporaire_);
    erreur_ = autre.erreur_;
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
  tampon_.clear();
  tampon_.reserve(kTailleTampon + 4096);
  erreur_ = false;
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
  if (direct)
    fichier = systeme.OuvrirEcriture(emplacement);
  else if (emplacement.genre != GenreFichier::Dossier)
    fichier = systeme.CreerTemporaire(emplacement, nomTemporaire);
  if (!Ouvrir(systeme, std::move(emplacement), fichier)) return false;
  remplacement_ = !direct;
  nomTemporaire_ = std::move(nomTemporaire);
  return true;
}

bool FluxEcriture::Echouer() {
  erreur_ = true;
  return false;
}

bool FluxEcriture::Vider() {
  if (!EstOuvert() || erreur_) return false;
  if (!tampon_.empty() && !systeme_->Ecrire(fichier_, tampon_.data(), tampon_.size()))
    return Echouer();
  tampon_.clear();
  return true;
}

bool FluxEcriture::Synchroniser() {
  return Vider() && (systeme_->Synchroniser(fichier_) || Echouer());
}

bool FluxEcriture::WriteLine(std::string_view texte) { return WriteLine({texte}); }

bool FluxEcriture::WriteLine(std::initializer_list<std::string_view> morceaux) {
  if (!EstOuvert() || erreur_) return false;
  for (const std::string_view morceau : morceaux) tampon_.append(morceau);
  tampon_.append("\r\n");
  return tampon_.size() < kTailleTampon || Vider();
}

// The replacement takes the earlier file's attributes and is synced before it takes its name;
// an earlier file with other names, or an owner the replacement cannot be given, is rewritten
// in place so that its inode keeps them.
bool FluxEcriture::Livrer() {
  bool enPlace = emplacement_.liens > 1;
  if (!enPlace) {
    const CopieAttributs copie = systeme_->CopierAttributs(emplacement_, fichier_);
    if (copie == CopieAttributs::Echec) return false;
    enPlace = copie == CopieAttributs::ProprietaireNonGarde;
  }
  if (!systeme_->Synchroniser(fichier_)) return false;
  if (enPlace) return systeme_->RecopierEnPlace(fichier_, emplacement_);
  if (!systeme_->MettreEnPlace(fichier_, nomTemporaire_, emplacement_)) return false;
  nomTemporaire_.clear();  // the name is now the target's
  return true;
}

bool FluxEcriture::Close() {
  if (!EstOuvert()) return false;
  if (!Vider() || (remplacement_ && !Livrer())) {
    Abandonner();
    return false;
  }
  const bool ferme = systeme_->Fermer(std::exchange(fichier_, kSansPoignee));
  Liberer();
  return ferme || remplacement_;  // a replacement already in place and synced is delivered
}

void FluxEcriture::Liberer() {
  if (remplacement_ && !nomTemporaire_.empty())
    systeme_->SupprimerTemporaire(emplacement_, nomTemporaire_);
  nomTemporaire_.clear();
  FermerDossier(*systeme_, emplacement_);
  tampon_.clear();
}

void FluxEcriture::Abandonner() {
  if (systeme_ == nullptr) return;
  if (fichier_ != kSansPoignee) systeme_->Fermer(std::exchange(fichier_, kSansPoignee));
  Liberer();
}

}  // namespace morvalis
