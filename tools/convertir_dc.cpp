// Converts a DC source (.pts) into a .ptv target as the window does, for the benchmarks and as
// the reference the command line's --dc form is compared with.
//
//   convertir_dc SOURCE TARGET CS|OD
//
// The log goes beside the source, as SOURCE.log; the statistics, or the reason of a fatal stop,
// go to standard output, and the exit status is the program's.
#include <cstdio>
#include <string>
#include <string_view>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "io/SystemeFichiersSysteme.h"
#include "shell/ArretFatal.h"
#include "shell/MorvalisMain.h"
#include "shell/ServicesSysteme.h"
#include "shell/StdInOut.h"

int main(int argc, char** argv) {
  using namespace morvalis;
  // The topic codes of situation points, as the window's option dialog gives them.
  const std::string_view theme = argc == 4 ? argv[3] : "";
  if (theme != "CS" && theme != "OD") {
    std::fputs("usage: convertir_dc SOURCE TARGET CS|OD\n", stderr);
    return 2;
  }
  ConsoleSysteme console(stdout);
  ConsoleSysteme erreurs(stderr);
  BoiteSurErreurStandard boite(erreurs);
  HorlogeLocale horloge;
  SystemeFichiersSysteme fichiers(kSansPoignee);
  Services services{console, erreurs, boite, horloge, fichiers};
  EtatGlobal etat(services);
  InitialiserGlobales(etat);
  etat.ModeInteractif = false;
  etat.NomFichierSource = argv[1];
  etat.NomFichierCible = argv[2];
  etat.NomFichierLog = etat.NomFichierSource + ".log";
  const ResultatConversion resultat = ConvertirPtDCEnPtVal(etat, theme == "CS" ? 2 : 3);
  if (resultat.arret) return ArreterSurErreurFatale(etat, *resultat.arret);
  for (const std::string& ligne : resultat.bilan) EcrireConsole(etat, ligne + "\r\n");
  return kStatutTermine;
}
