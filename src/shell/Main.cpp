// Process entry: takes the argument text of the command line and hands over to the engine.
// Started without arguments, it first opens the window module, which brings the message boxes
// and the end of the process of window mode; batch runs never load it.
#include <memory>
#include <string>

#include "shell/ArgumentsProcessus.h"
#include "shell/LancementParDoubleClic.h"
#include "shell/ModuleFenetre.h"
#include "shell/MorvalisMain.h"
#include "shell/ServicesSysteme.h"

int main(int argc, char** argv) {
  using namespace morvalis;
  AdopterLocaleUtilisateur();
  const std::string texteArguments = TexteArgumentsProcessus(argc, argv);
  ConsoleSysteme console(stdout);
  if (texteArguments.empty() && ExpliquerLancementParDoubleClic(console)) return kStatutTermine;
  ConsoleSysteme erreurs(stderr);
  BoiteSurErreurStandard boite(erreurs);
  FinProcessus fin;
  HorlogeLocale horloge;
  // An empty argument text is what makes Main choose window mode.
  const std::unique_ptr<FrontalFenetre> fenetre =
      texteArguments.empty()
          ? ChargerFrontalFenetre(EmplacementsModuleFenetre(
                CheminExecutable(), MORVALIS_MODULE_FENETRE, MORVALIS_DOSSIER_MODULES))
          : nullptr;
  Services services{console, erreurs, fenetre ? fenetre->Boite() : boite,
                    fenetre ? fenetre->Fin() : fin, horloge};
  EtatGlobal etat(services);
  return Main(etat, texteArguments, fenetre.get());
}
