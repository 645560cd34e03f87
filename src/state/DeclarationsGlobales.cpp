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

// Once the target has taken its name, a stop no longer keeps the earlier one, and says so.
void ArreterConversion(EtatGlobal& etat, ArretConversion arret) {
  if (etat.Arret) return;
  etat.Arret = etat.FichierCible.Livre()
                   ? ArretApresLivraison(std::move(arret), etat.NomFichierCible)
                   : std::move(arret);
}

// An open or a write that waited fails when a signal comes: the stop is then the signal's. Past
// the delivery signals are no longer heard.
bool EchouerSurFichier(EtatGlobal& etat, const std::string& nom, ProblemeFichier probleme) {
  const std::optional<int> signal =
      etat.FichierCible.Livre() ? std::nullopt : etat.services.fichiers.Interruption();
  ArreterConversion(etat, signal ? ArretSurSignal(*signal) : ArretSurProblemeFichier(nom, probleme));
  return false;
}

}  // namespace morvalis
