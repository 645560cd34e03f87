#include "state/DeclarationsGlobales.h"

#include <utility>

namespace morvalis {

void InitialiserGlobales(EtatGlobal& etat) {
  etat.NomFichierSource.clear();
  etat.FichierLogOuvert = false;
  etat.NomFichierLog.clear();
  etat.NomFichierCible.clear();
  InitialiserTableValeursPF(etat.Tables);
  InitialiserTableValeursBF(etat.Tables);
  InitialiserTableValeursCSOD(etat.Tables);
}

}  // namespace morvalis

namespace morvalis {

void ArreterConversion(EtatGlobal& etat, ArretConversion arret) {
  if (!etat.Arret) etat.Arret = std::move(arret);
}

bool EchouerSurFichier(EtatGlobal& etat, const std::string& nom, ProblemeFichier probleme) {
  ArreterConversion(etat, ArretSurProblemeFichier(nom, probleme));
  return false;
}

}  // namespace morvalis
