#include "state/DeclarationsGlobales.h"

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
