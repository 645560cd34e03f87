// Line reading over a large buffer, with no allocation once the longest line has been seen.
#include "io/FluxLecture.h"

#include <cstring>
#include <filesystem>

namespace morvalis {

namespace {
constexpr std::size_t kTailleTampon = 1 << 20;
}

bool FluxLecture::OpenTextFile(const std::string& nom) {
  std::error_code erreur;
  if (std::filesystem::is_directory(nom, erreur)) return false;
  std::FILE* f = std::fopen(nom.c_str(), "rb");
  if (f == nullptr) return false;
  fichier_.reset(f);
  tampon_.resize(kTailleTampon);
  debut_ = fin_ = 0;
  ligne_.clear();
  ligneSuivante_ = 1;
  finFichier_ = erreur_ = false;
  return true;
}

bool FluxLecture::Remplir() {
  if (finFichier_ || !fichier_) return false;
  debut_ = 0;
  fin_ = std::fread(tampon_.data(), 1, tampon_.size(), fichier_.get());
  if (fin_ < tampon_.size()) {
    finFichier_ = true;
    erreur_ = std::ferror(fichier_.get()) != 0;
  }
  return fin_ > 0;
}

bool FluxLecture::AtEndOfStream() {
  return debut_ == fin_ && !Remplir();
}

void FluxLecture::SauterLfApresCr() {
  if (debut_ == fin_ && !Remplir()) return;
  if (tampon_[debut_] == '\n') ++debut_;
}

std::string_view FluxLecture::ReadLine() {
  ligne_.clear();
  while (debut_ < fin_ || Remplir()) {
    const char* zone = tampon_.data() + debut_;
    const std::size_t reste = fin_ - debut_;
    const char* lf = static_cast<const char*>(std::memchr(zone, '\n', reste));
    const std::size_t portee = lf ? static_cast<std::size_t>(lf - zone) : reste;
    const char* cr = static_cast<const char*>(std::memchr(zone, '\r', portee));
    const char* finLigne = cr ? cr : lf;
    if (finLigne == nullptr) {
      ligne_.append(zone, reste);
      debut_ = fin_;
      continue;
    }
    ligne_.append(zone, static_cast<std::size_t>(finLigne - zone));
    debut_ += static_cast<std::size_t>(finLigne - zone) + 1;
    if (*finLigne == '\r') SauterLfApresCr();
    break;
  }
  ++ligneSuivante_;
  return ligne_;
}

bool FluxLecture::Close() {
  if (!fichier_) return false;
  const bool ferme = std::fclose(fichier_.release()) == 0;
  return ferme && !erreur_;
}

}  // namespace morvalis
