// Line reading over a large buffer: a line is a view into the buffer, never a copy.
#include "io/FluxLecture.h"

#include <cstring>
#include <filesystem>

#include "io/NomsSysteme.h"

namespace morvalis {

namespace {
constexpr std::size_t kTailleTampon = 1 << 20;
}

bool FluxLecture::OpenTextFile(const std::string& nom) {
  const std::filesystem::path chemin = CheminSysteme(nom);
  std::error_code erreur;
  if (std::filesystem::is_directory(chemin, erreur)) return false;
  std::FILE* f = OuvrirFichier(chemin, ModeFichier::Lecture);
  if (f == nullptr) return false;
  std::setvbuf(f, nullptr, _IONBF, 0);
  fichier_.reset(f);
  tampon_.resize(kTailleTampon);
  debut_ = fin_ = 0;
  ligneSuivante_ = 1;
  lfEnAttente_ = finFichier_ = erreur_ = false;
  return true;
}

bool FluxLecture::Completer() {
  if (finFichier_ || !fichier_) return false;
  const std::size_t reste = fin_ - debut_;
  std::memmove(tampon_.data(), tampon_.data() + debut_, reste);
  debut_ = 0;
  fin_ = reste;
  if (fin_ == tampon_.size()) tampon_.resize(tampon_.size() * 2);
  const std::size_t place = tampon_.size() - fin_;
  const std::size_t lus = std::fread(tampon_.data() + fin_, 1, place, fichier_.get());
  if (lus < place) {
    finFichier_ = true;
    erreur_ = std::ferror(fichier_.get()) != 0;
  }
  fin_ += lus;
  return lus > 0;
}

void FluxLecture::SauterLfEnAttente() {
  if (!lfEnAttente_) return;
  lfEnAttente_ = false;
  if ((debut_ < fin_ || Completer()) && tampon_[debut_] == '\n') ++debut_;
}

bool FluxLecture::AtEndOfStream() {
  SauterLfEnAttente();
  return debut_ == fin_ && !Completer();
}

std::string_view FluxLecture::ReadLine() {
  SauterLfEnAttente();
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
      debut_ += longueur + 1;
      lfEnAttente_ = *finLigne == '\r';
      return {ligne, longueur};
    }
    dejaVu = fin_ - debut_;
    if (!Completer()) {
      const std::string_view derniere(tampon_.data() + debut_, fin_ - debut_);
      debut_ = fin_;
      return derniere;
    }
  }
}

bool FluxLecture::Close() {
  if (!fichier_) return false;
  const bool ferme = std::fclose(fichier_.release()) == 0;
  return ferme && !erreur_;
}

}  // namespace morvalis
