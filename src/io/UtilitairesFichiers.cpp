// Text files of a conversion: a failure is always an answer, never an error that escapes.
#include "io/UtilitairesFichiers.h"

#include <filesystem>
#include <utility>

namespace morvalis {

namespace fs = std::filesystem;

bool OuvrirFichierTexte(FluxLecture& flux, const std::string& nom) {
  FluxLecture nouveau;
  if (!nouveau.OpenTextFile(nom)) return false;
  flux = std::move(nouveau);
  return true;
}

bool CreerFichierTexte(FluxEcriture& flux, const std::string& nom) {
  FluxEcriture nouveau;
  if (!nouveau.CreateTextFile(nom)) return false;
  flux = std::move(nouveau);
  return true;
}

bool FermerFichierTexte(FluxLecture& flux) { return flux.Close(); }

bool FermerFichierTexte(FluxEcriture& flux) { return flux.Close(); }

bool MemeFichier(const std::string& nomA, const std::string& nomB) {
  if (nomA == nomB) return true;
  std::error_code erreur;
  if (fs::equivalent(nomA, nomB, erreur)) return true;
  const fs::path absoluA = fs::absolute(nomA, erreur).lexically_normal();
  const fs::path absoluB = fs::absolute(nomB, erreur).lexically_normal();
  return !erreur && absoluA == absoluB;
}

}  // namespace morvalis
