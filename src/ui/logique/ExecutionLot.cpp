/*
 * The tally names each next file and is told each result before it is asked again, so it decides
 * when the batch ends; the state is prepared for a file just before its run.
 */
#include "ui/logique/ExecutionLot.h"

#include "ui/logique/SuiviExecution.h"

namespace morvalis {

ExecutionLot ExecuterLot(EtatGlobal& etat, SuiviConversion& suivi, const PlanLot& plan,
                         const ConversionDemandee& options) {
  ConversionDemandee demande = options;
  demande.source = plan.genreSource;
  demande.cible = plan.genreCible;
  ExecutionLot execution{BilanLot(plan), {}};
  while (const auto rang = execution.bilan.Suivant()) {
    PreparerFichierDuLot(etat, plan.fichiers[*rang]);
    execution.dernier = ExecuterSousSuivi(etat, suivi, demande);
    execution.bilan.Enregistrer(*rang, execution.dernier);
  }
  return execution;
}

}  // namespace morvalis
