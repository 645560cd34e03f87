// Several sources converted one after another under one progress window, with one set of
// options: a stop, the user's or a fatal one, ends the batch, the files done staying done.
#pragma once

#include "conversion/ProcedureConversion.h"
#include "state/DeclarationsGlobales.h"
#include "state/SuiviConversion.h"
#include "ui/logique/BilanLot.h"
#include "ui/logique/ConversionDemandee.h"
#include "ui/logique/PlanLot.h"

namespace morvalis {

struct ExecutionLot {
  BilanLot bilan;
  // The run that ended the batch: the stopped one, else the last; what IssueDe is asked about.
  ResultatConversion dernier;
};

// Each file of the plan in turn, named in the state as Open and Save as would name it, with
// the options of `options` (its kinds are the plan's).
ExecutionLot ExecuterLot(EtatGlobal& etat, SuiviConversion& suivi, const PlanLot& plan,
                         const ConversionDemandee& options);

}  // namespace morvalis
