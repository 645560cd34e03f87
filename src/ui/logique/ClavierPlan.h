// The plan from the keyboard: +, − and the arrows zoom and pan as the wheel and a drag do, Home
// shows every point. Each front end turns its own keys into these commands.
#pragma once

#include "ui/logique/ModelePlan.h"

namespace morvalis {

enum class CommandeClavierPlan {
  Rapprocher,    // +
  Eloigner,      // −
  VersLaGauche,  // the arrows: the view moves that way over the ground
  VersLaDroite,
  VersLeHaut,
  VersLeBas,
  VueDEnsemble,  // Home
};

// The share of the view an arrow moves it by.
inline constexpr int kFractionDeplacement = 8;

// One wheel notch about the view's centre, an eighth of the view, or every point in view.
void AppliquerClavier(ModelePlan& plan, CommandeClavierPlan commande);

}  // namespace morvalis
