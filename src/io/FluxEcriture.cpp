// Buffered line writing; the buffer goes to the file in large blocks.
#include "io/FluxEcriture.h"

#include <filesystem>

namespace morvalis {

namespace {
constexpr std::size_t kTailleTampon = 1 << 20;
}

bool FluxEcriture::CreateTextFile(const std::string& nom) {
  std::error_code erreur;
  if (std::filesystem::is_directory(nom, erreur)) return false;
  std::FILE* f = std::fopen(nom.c_str(), "wb");
  if (f == nullptr) return false;
  // Our own buffer does the batching; the C library's would only copy the bytes once more.
  std::setvbuf(f, nullptr, _IONBF, 0);
  fichier_.reset(f);
  tampon_.clear();
  tampon_.reserve(kTailleTampon + 4096);
  erreur_ = false;
  return true;
}

bool FluxEcriture::Vider() {
  if (!tampon_.empty() && !erreur_) {
    erreur_ = std::fwrite(tampon_.data(), 1, tampon_.size(), fichier_.get()) != tampon_.size();
  }
  tampon_.clear();
  return !erreur_;
}

bool FluxEcriture::WriteLine(std::string_view texte) { return WriteLine({texte}); }

bool FluxEcriture::WriteLine(std::initializer_list<std::string_view> morceaux) {
  if (!fichier_ || erreur_) return false;
  for (const std::string_view morceau : morceaux) tampon_.append(morceau);
  tampon_.append("\r\n");
  return tampon_.size() < kTailleTampon || Vider();
}

bool FluxEcriture::Close() {
  if (!fichier_) return false;
  const bool vide = Vider();
  const bool ferme = std::fclose(fichier_.release()) == 0;
  return vide && ferme;
}

}  // namespace morvalis
