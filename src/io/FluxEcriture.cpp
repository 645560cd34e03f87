// Buffered line writing; the buffer goes to the file in large blocks.
#include "io/FluxEcriture.h"

#include "io/CheminReel.h"

#include <filesystem>
#include <random>
#include <utility>

namespace morvalis {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTailleTampon = 1 << 20;

// A name beside the target that is plainly ours, should a killed run leave it behind. It is
// put together as a path, so that the target's name is never converted on the way.
fs::path NomTemporaire(const fs::path& cible) {
  std::random_device aleas;
  fs::path nom(".");
  nom += cible.filename();
  nom += ".morvalis-" + std::to_string(aleas()) + ".tmp";
  return cible.parent_path() / nom;
}

}  // namespace

FluxEcriture::FluxEcriture(FluxEcriture&& autre) noexcept { *this = std::move(autre); }

FluxEcriture& FluxEcriture::operator=(FluxEcriture&& autre) noexcept {
  if (this != &autre) {
    Abandonner();
    fichier_ = std::move(autre.fichier_);
    tampon_ = std::move(autre.tampon_);
    temporaire_ = std::exchange(autre.temporaire_, {});
    remplace_ = std::exchange(autre.remplace_, {});
    erreur_ = autre.erreur_;
  }
  return *this;
}

FluxEcriture::~FluxEcriture() { Abandonner(); }

bool FluxEcriture::Ouvrir(const fs::path& chemin, ModeFichier mode) {
  std::FILE* f = OuvrirFichier(chemin, mode);
  if (f == nullptr) return false;
  // Our own buffer does the batching; the C library's would only copy the bytes once more.
  std::setvbuf(f, nullptr, _IONBF, 0);
  fichier_.reset(f);
  tampon_.clear();
  tampon_.reserve(kTailleTampon + 4096);
  erreur_ = false;
  return true;
}

bool FluxEcriture::CreateTextFile(const std::string& nom) {
  const fs::path chemin = CheminSysteme(nom);
  std::error_code erreur;
  if (fs::is_directory(chemin, erreur)) return false;
  return Ouvrir(chemin, ModeFichier::Ecriture);
}

bool FluxEcriture::CreateTextFileParRemplacement(const std::string& nom) {
  std::error_code erreur;
  const fs::path cible = CheminReel(nom);
  const fs::file_status etat = fs::status(cible, erreur);
  if (fs::is_directory(etat)) return false;
  if (fs::exists(etat) && !fs::is_regular_file(etat)) return CreateTextFile(nom);
  const fs::path temporaire = NomTemporaire(cible);
  if (!Ouvrir(temporaire, ModeFichier::CreationExclusive)) return false;
  if (fs::exists(etat)) fs::permissions(temporaire, etat.permissions(), erreur);
  temporaire_ = temporaire;
  remplace_ = cible;
  return true;
}

bool FluxEcriture::Vider() {
  if (!fichier_) return false;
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
  if (temporaire_.empty()) return vide && ferme;
  std::error_code erreur;
  if (vide && ferme) fs::rename(temporaire_, remplace_, erreur);
  const bool remplace = vide && ferme && !erreur;
  if (!remplace) fs::remove(temporaire_, erreur);
  temporaire_.clear();
  return remplace;
}

void FluxEcriture::Abandonner() {
  fichier_.reset();
  tampon_.clear();
  if (temporaire_.empty()) return;
  std::error_code erreur;
  fs::remove(temporaire_, erreur);
  temporaire_.clear();
}

}  // namespace morvalis
