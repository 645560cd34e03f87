// Names on Linux: the system's bytes, opened as they are.
#include "io/NomsSysteme.h"

namespace morvalis {

namespace fs = std::filesystem;

fs::path CheminSysteme(const std::string& nom) { return fs::path(nom); }

std::string NomSysteme(const fs::path& chemin) { return chemin.native(); }

std::FILE* OuvrirFichier(const fs::path& chemin, ModeFichier mode) {
  switch (mode) {
    case ModeFichier::Lecture: return std::fopen(chemin.c_str(), "rb");
    case ModeFichier::Ecriture: return std::fopen(chemin.c_str(), "wb");
    case ModeFichier::CreationExclusive: return std::fopen(chemin.c_str(), "wbx");
  }
  return nullptr;
}

bool MemeFichierExistant(const fs::path& a, const fs::path& b) {
  std::error_code erreur;
  return fs::equivalent(a, b, erreur);
}

bool MemesChemins(const fs::path& a, const fs::path& b) { return a == b; }

}  // namespace morvalis
