/*
 * Turns each keyboard command into one call on the plan model, so the keys share the model's own
 * zoom and pan.
 */
#include "ui/logique/ClavierPlan.h"

#include <algorithm>

namespace morvalis {

void AppliquerClavier(ModelePlan& plan, CommandeClavierPlan commande) {
  const PositionEcran centre{plan.Largeur() / 2.0, plan.Hauteur() / 2.0};
  // The division is on integers: 800 pixels give a step of 100, but 7 would give 0 and the arrow
  // would do nothing, hence the minimum of 1.
  const double pasX = std::max(1, plan.Largeur() / kFractionDeplacement);
  const double pasY = std::max(1, plan.Hauteur() / kFractionDeplacement);
  // Deplacer moves the ground: for the view to go left, the ground goes right.
  switch (commande) {
    case CommandeClavierPlan::Rapprocher: plan.Zoomer(1, centre); break;
    case CommandeClavierPlan::Eloigner: plan.Zoomer(-1, centre); break;
    case CommandeClavierPlan::VersLaGauche: plan.Deplacer(pasX, 0); break;
    case CommandeClavierPlan::VersLaDroite: plan.Deplacer(-pasX, 0); break;
    case CommandeClavierPlan::VersLeHaut: plan.Deplacer(0, pasY); break;
    case CommandeClavierPlan::VersLeBas: plan.Deplacer(0, -pasY); break;
    case CommandeClavierPlan::VueDEnsemble: plan.VoirTout(); break;
  }
}

}  // namespace morvalis
