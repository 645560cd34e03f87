// Line reading over a large buffer: a line is a view into the buffer, never a copy.
#include "io/FluxLecture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "io/FinDeLigne.h"
#include "io/TamponOctets.h"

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
  if (!Recevoir(lu)) return false;
  fin_ += lu.octets;
  return true;
}

// True when the read brought bytes; at the end of the file it is marked ended, and a failure or
// an interruption stops the stream.
bool FluxLecture::Recevoir(const ResultatLecture& lu) {
  switch (lu.etat) {
    case ResultatLecture::Etat::Lu: return true;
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
    const std::string_view enTampon(tampon_.get() + debut_, fin_ - debut_);
    const std::size_t longueur = ProchaineFinDeLigne(enTampon, dejaVu);
    if (longueur < enTampon.size()) {
      if (longueur > kLongueurMaximale) break;
      debut_ += longueur + 1;
      lfEnAttente_ = enTampon[longueur] == '\r';
      return enTampon.substr(0, longueur);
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

namespace {

// Where the last line that ends within the window ends, or else the first line after it, line
// end included; 0 when no line end is in sight. The first `sansFin` bytes are known to hold no
// line end. `crFinal` tells that the cut follows a CR that ends the bytes, which may be the
// first half of a CR LF.
std::size_t ApresFinDeLigne(std::string_view octets, std::size_t fenetre, std::size_t sansFin,
                            bool& crFinal) {
  std::size_t fin =
      fenetre > sansFin ? octets.substr(0, fenetre).find_last_of("\r\n") : std::string_view::npos;
  if (fin == std::string_view::npos) fin = ProchaineFinDeLigne(octets, std::max(fenetre, sansFin));
  if (fin == octets.size()) return 0;
  crFinal = octets[fin] == '\r' && fin + 1 == octets.size();
  if (octets[fin] == '\r' && !crFinal && octets[fin + 1] == '\n') ++fin;
  return fin + 1;
}

}  // namespace

bool FluxLecture::LireDans(TamponOctets& lignes, std::size_t taille) {
  const std::size_t avant = lignes.Taille();
  const ResultatLecture lu = systeme_->Lire(fichier_, lignes.Place(taille), taille);
  if (!Recevoir(lu)) return arret_ == Arret::Aucun;  // the end of the file is no stop
  lignes.Ajouter(lu.octets);
  // The LF of a CR LF whose CR ended the last lines handed out.
  if (std::exchange(lfEnAttente_, false) && lignes.Vue()[avant] == '\n') lignes.Enlever(avant);
  return true;
}

// The bytes after the cut are the start of the next line: they wait in the stream's own buffer.
void FluxLecture::Couper(TamponOctets& lignes, std::size_t fin, bool crFinal) {
  const std::string_view reste = lignes.Vue().substr(fin);
  if (reste.size() > capacite_) Agrandir(reste.size());
  std::memcpy(tampon_.get(), reste.data(), reste.size());
  debut_ = 0;
  fin_ = reste.size();
  lfEnAttente_ = crFinal;
  lignes.Garder(fin);
}

bool FluxLecture::LireLignes(TamponOctets& lignes, std::size_t octets) {
  lignes.Vider();
  if (arret_ != Arret::Aucun || fichier_ == kSansPoignee) return false;
  lignes.Ajouter(std::string_view(tampon_.get() + debut_, fin_ - debut_));
  debut_ = fin_ = 0;
  const std::size_t pas = std::min(octets, kLongueurMaximale);
  // A line longer than the window: the bytes before `sansFin` hold no line end, and the window
  // doubles until its end comes.
  for (std::size_t fenetre = pas, sansFin = 0;; fenetre = std::max(fenetre + pas, 2 * fenetre)) {
    while (lignes.Taille() < fenetre && !finFichier_)
      if (!LireDans(lignes, fenetre - lignes.Taille())) return false;
    const std::string_view lues = lignes.Vue();
    const std::size_t premiereFin = ProchaineFinDeLigne(lues, sansFin);
    if (premiereFin > kLongueurMaximale) break;
    bool crFinal = false;
    const std::size_t fin = ApresFinDeLigne(lues, fenetre, sansFin, crFinal);
    if (fin > 0) {
      Couper(lignes, fin, crFinal);
      return true;
    }
    if (finFichier_) return !lues.empty();  // the last line, without its end
    sansFin = lues.size();
  }
  Stopper(Arret::LigneTropLongue);
  lignes.Vider();
  return false;
}

bool FluxLecture::Close() {
  if (fichier_ == kSansPoignee) return false;
  const bool ferme = systeme_->Fermer(std::exchange(fichier_, kSansPoignee));
  return ferme && arret_ != Arret::Echec;
}

}  // namespace morvalis
