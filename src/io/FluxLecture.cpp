// Line reading over a large buffer: a line is a view into the buffer, never a copy.
#include "io/FluxLecture.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace morvalis {

namespace {
constexpr std::size_t kTailleTampon = 1 << 20;
}

FluxLecture::FluxLecture(FluxLecture&& autre) noexcept { *this = std::move(autre); }

FluxLecture& FluxLecture::operator=(FluxLecture&& autre) noexcept {
  if (this != &autre) {
    Close();
    systeme_ = autre.systeme_;
    fichier_ = std::exchange(autre.fichier_, kSansPoignee);
    infos_ = autre.infos_;
    tampon_ = std::move(autre.tampon_);
    debut_ = autre.debut_;
    fin_ = autre.fin_;
    octetsLus_ = autre.octetsLus_;
    ligneSuivante_ = autre.ligneSuivante_;
    lfEnAttente_ = autre.lfEnAttente_;
    finFichier_ = autre.finFichier_;
    arret_ = autre.arret_;
    signal_ = autre.signal_;
  }
  return *this;
}

FluxLecture::~FluxLecture() { Close(); }

bool FluxLecture::OpenTextFile(SystemeFichiers& systeme, const std::string& nom) {
  InfosSource infos;
  const Poignee fichier = systeme.OuvrirLecture(nom, infos);
  if (fichier == kSansPoignee) return false;
  FluxLecture nouveau;
  nouveau.systeme_ = &systeme;
  nouveau.fichier_ = fichier;
  nouveau.infos_ = infos;
  nouveau.tampon_.resize(kTailleTampon);
  *this = std::move(nouveau);
  return true;
}

void FluxLecture::Stopper(Arret arret) {
  arret_ = arret;
  debut_ = fin_;
  lfEnAttente_ = false;
}

bool FluxLecture::Completer() {
  if (finFichier_ || arret_ != Arret::Aucun || fichier_ == kSansPoignee) return false;
  const std::size_t reste = fin_ - debut_;
  std::memmove(tampon_.data(), tampon_.data() + debut_, reste);
  debut_ = 0;
  fin_ = reste;
  // Room for the longest line and the first byte of its line end, never more.
  if (fin_ == tampon_.size()) tampon_.resize(std::min(tampon_.size() * 2, kLongueurMaximale + 1));
  const ResultatLecture lu = systeme_->Lire(fichier_, tampon_.data() + fin_, tampon_.size() - fin_);
  switch (lu.etat) {
    case ResultatLecture::Etat::Lu:
      fin_ += lu.octets;
      octetsLus_ += lu.octets;
      return true;
    case ResultatLecture::Etat::Fin: finFichier_ = true; return false;
    case ResultatLecture::Etat::Echec: Stopper(Arret::Echec); return false;
    case ResultatLecture::Etat::Interrompu:
      signal_ = lu.signal;
      Stopper(Arret::Interruption);
      return false;
  }
  return false;
}

void FluxLecture::SauterLfEnAttente() {
  if (!lfEnAttente_) return;
  lfEnAttente_ = false;
  if ((debut_ < fin_ || Completer()) && tampon_[debut_] == '\n') ++debut_;
}

bool FluxLecture::AtEndOfStream() {
  SauterLfEnAttente();
  return arret_ != Arret::Aucun || (debut_ == fin_ && !Completer());
}

std::string_view FluxLecture::ReadLine() {
  SauterLfEnAttente();
  if (arret_ != Arret::Aucun) return {};
  ++ligneSuivante_;
  std::size_t dejaVu = 0;
  for (;;) {
    const char* ligne = tampon_.data() + debut_;
    const char* zone = ligne + dejaVu;
    const std::size_t reste = fin_ - debut_ - dejaVu;
    const char* lf = static_cast<const char*>(std::memchr(zone, '\n', reste));
    const std::size_t portee = lf ? static_cast<std::size_t>(lf - zone) : reste;
    const char* cr = static_cast<const char*>(std::memchr(zone, '\r', portee));
    const char* finLigne = cr ? cr : lf;
    if (finLigne != nullptr) {
      const auto longueur = static_cast<std::size_t>(finLigne - ligne);
      if (longueur > kLongueurMaximale) break;
      debut_ += longueur + 1;
      lfEnAttente_ = *finLigne == '\r';
      return {ligne, longueur};
    }
    dejaVu = fin_ - debut_;
    if (dejaVu > kLongueurMaximale) break;
    if (!Completer()) {
      if (arret_ != Arret::Aucun) return {};
      const std::string_view derniere(tampon_.data() + debut_, fin_ - debut_);
      debut_ = fin_;
      return derniere;
    }
  }
  Stopper(Arret::LigneTropLongue);
  return {};
}

bool FluxLecture::Close() {
  if (fichier_ == kSansPoignee) return false;
  const bool ferme = systeme_->Fermer(std::exchange(fichier_, kSansPoignee));
  return ferme && arret_ != Arret::Echec;
}

}  // namespace morvalis
