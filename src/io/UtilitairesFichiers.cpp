// Text files of a conversion: a failure is always an answer, never an error that escapes.
#include "io/UtilitairesFichiers.h"

#include <algorithm>
#include <utility>

namespace morvalis {

namespace {

using Creation = bool (FluxEcriture::*)(SystemeFichiers&, Emplacement);

// Shared path of both ways of creating a file, which differ only in the FluxEcriture method passed
// as `creation`. The name is resolved once, and the same Emplacement serves for the comparison and
// the creation.
bool Creer(SystemeFichiers& systeme, FluxEcriture& flux, const std::string& nom,
           std::initializer_list<Identite> autres, Creation creation) {
  Emplacement emplacement;
  if (!systeme.Resoudre(nom, emplacement)) return false;
  // Compared by identity, so another name of one of these files is refused too, before anything is
  // created.
  if (std::find(autres.begin(), autres.end(), emplacement.identite) != autres.end()) {
    // The folder was opened by Resoudre and is not handed on here, so it is closed on this path.
    systeme.Fermer(emplacement.dossier);
    return false;
  }
  // Built apart, so that a failure leaves the caller's `flux` as it was.
  FluxEcriture nouveau;
  if (!(nouveau.*creation)(systeme, std::move(emplacement))) return false;
  flux = std::move(nouveau);
  return true;
}

}  // namespace

bool OuvrirFichierTexte(SystemeFichiers& systeme, FluxLecture& flux, const std::string& nom) {
  // As in Creer, `flux` is replaced only once the opening has succeeded.
  FluxLecture nouveau;
  if (!nouveau.OpenTextFile(systeme, nom)) return false;
  flux = std::move(nouveau);
  return true;
}

bool CreerFichierTexte(SystemeFichiers& systeme, FluxEcriture& flux, const std::string& nom,
                       std::initializer_list<Identite> autres) {
  return Creer(systeme, flux, nom, autres, &FluxEcriture::CreateTextFile);
}

bool CreerFichierTexteParRemplacement(SystemeFichiers& systeme, FluxEcriture& flux,
                                      const std::string& nom,
                                      std::initializer_list<Identite> autres) {
  return Creer(systeme, flux, nom, autres, &FluxEcriture::CreateTextFileParRemplacement);
}

bool FermerFichierTexte(FluxLecture& flux) { return flux.Close(); }

bool FermerFichierTexte(FluxEcriture& flux) { return flux.Close(); }

std::optional<Identite> IdentiteDuNom(SystemeFichiers& systeme, const std::string& nom) {
  Emplacement emplacement;
  if (!systeme.Resoudre(nom, emplacement)) return std::nullopt;
  // Only the identity is wanted, so the folder is closed at once.
  systeme.Fermer(emplacement.dossier);
  return emplacement.identite;
}

}  // namespace morvalis
