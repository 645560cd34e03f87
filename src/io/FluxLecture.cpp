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
    capacite_ = autre.capacite_;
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
  nouveau.tampon_ = std::make_unique_for_overwrite<char[]>(kTailleTampon);
  nouveau.capacite_ = kTailleTampon;
  *this = std::move(nouveau);
  return true;
}

void FluxLecture::Stopper(Arret arret) {
  arret_ = arret;
  debut_ = fin_;
  lfEnAttente_ = false;
}

void FluxLecture::Agrandir(std::size_t capacite) {
  auto plusGrand = std::make_unique_for_overwrite<char[]>(capacite);
  std::memcpy(plusGrand.get(), tampon_.get(), fin_);
  tampon_ = std::move(plusGrand);
  capacite_ = capacite;
}

bool FluxLecture::Completer() {
  if (finFichier_ || arret_ != Arret::Aucun || fichier_ == kSansPoignee) return false;
  const std::size_t reste = fin_ - debut_;
  std::memmove(tampon_.get(), tampon_.get() + debut_, reste);
  debut_ = 0;
  fin_ = reste;
  // Room for the longest line and the first byte of its line end, never more.
  if (fin_ == capacite_) Agrandir(std::min(capacite_ * 2, kLongueurMaximale + 1));
  const ResultatLecture lu = systeme_->Lire(fichier_, tampon_.get() + fin_, capacite_ - fin_);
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
    const char* ligne = tampon_.get() + debut_;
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
      const std::string_view derniere(tampon_.get() + debut_, fin_ - debut_);
      debut_ = fin_;
      return derniere;
    }
  }
  Stopper(Arret::LigneTropLongue);
  return {};
}

// Where the last line that ends within the window ends, or else the first line after it, line
// end included; 0 when no line end has been read yet. A CR that ends what has been read may be
// the first half of a CR LF: its LF, if one comes, is skipped by the next read.
std::size_t FluxLecture::ApresFinDeLigne(std::size_t fenetre) {
  const std::string_view disponibles(tampon_.get() + debut_, fin_ - debut_);
  std::size_t fin = disponibles.substr(0, fenetre).find_last_of("\r\n");
  if (fin == std::string_view::npos) fin = disponibles.find_first_of("\r\n", fenetre);
  if (fin == std::string_view::npos) return 0;
  if (disponibles[fin] == '\r') {
    if (fin + 1 == disponibles.size())
      lfEnAttente_ = true;
    else if (disponibles[fin + 1] == '\n')
      ++fin;
  }
  return fin + 1;
}

std::string_view FluxLecture::Remettre(std::size_t longueur) {
  const char* lignes = tampon_.get() + debut_;
  debut_ += longueur;
  return {lignes, longueur};
}

std::string_view FluxLecture::LireLignes(std::size_t octets) {
  SauterLfEnAttente();
  while (arret_ == Arret::Aucun) {
    const std::size_t longueur = ApresFinDeLigne(octets);
    if (longueur > 0) return Remettre(longueur);
    if (fin_ - debut_ > kLongueurMaximale) break;
    // Completing moves what is left to the start of the buffer.
    if (!Completer()) return arret_ == Arret::Aucun ? Remettre(fin_ - debut_) : std::string_view();
  }
  if (arret_ == Arret::Aucun) Stopper(Arret::LigneTropLongue);
  return {};
}

bool FluxLecture::Close() {
  if (fichier_ == kSansPoignee) return false;
  const bool ferme = systeme_->Fermer(std::exchange(fichier_, kSansPoignee));
  return ferme && arret_ != Arret::Echec;
}

}  // namespace morvalis
