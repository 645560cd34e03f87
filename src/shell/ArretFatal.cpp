/*
 * Shows a fatal stop in the message box in window mode, otherwise as a journal line on the
 * console, then hands back its exit status without ending the process.
 */
#include "shell/ArretFatal.h"

#include "io/Windows1252.h"
#include "shell/StdInOut.h"

namespace morvalis {

namespace {
constexpr TexteAnsi kTitreErreurFatale{"Erreur fatale"};
}

int ArreterSurErreurFatale(EtatGlobal& etat, const ArretConversion& arret) {
  if (etat.ModeInteractif)
    etat.services.boite.Afficher(arret.message, kTitreErreurFatale, true);
  else
    EcrireConsole(etat, arret.LigneJournal() + "\r\n");
  return arret.statut;
}

}  // namespace morvalis
