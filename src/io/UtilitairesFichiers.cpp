// Text files of a conversion: a failure is always an answer, never an error that escapes.
#include "io/UtilitairesFichiers.h"

#include "io/CheminReel.h"
#include "io/NomsSysteme.h"

#include <utility>

namespace morvalis {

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

bool CreerFichierTexteParRemplacement(FluxEcriture& flux, const std::string& nom) {
  FluxEcriture nouveau;
  if (!nouveau.CreateTextFileParRemplacement(nom)) return false;
  flux = std::move(nouveau);
  return true;
}

bool FermerFichierTexte(FluxLecture& flux) { return flux.Close(); }

bool FermerFichierTexte(FluxEcriture& flux) { return flux.Close(); }

bool MemeFichier(const std::string& nomA, const std::string& nomB) {
  if (nomA == nomB) return true;
  return MemeFichierExistant(CheminSysteme(nomA), CheminSysteme(nomB)) ||
         MemesChemins(CheminReel(nomA), CheminReel(nomB));
}

}  // namespace morvalis
