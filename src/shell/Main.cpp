// Process entry: takes the argument text of the command line and hands over to the engine.
// Started for window mode (no arguments, or --ouvrir and a file), it first opens the window
// module, which brings the message boxes of window mode; batch runs never load it. Only this
// function ends the process.
#include <memory>
#include <optional>
#include <string>

#include "io/SystemeFichiersSysteme.h"
#include "shell/ArgumentsProcessus.h"
#include "shell/LancementParDoubleClic.h"
#include "shell/ModuleFenetre.h"
#include "shell/MorvalisMain.h"
#include "shell/Processus.h"
#include "shell/ServicesSysteme.h"

int main(int argc, char** argv) {
  using namespace morvalis;
  PreparerProcessus();
  AdopterLocaleUtilisateur();
  const std::string texteArguments = TexteArgumentsProcessus(argc, argv);
  const bool modeFenetre = DemandeModeFenetre(texteArguments);
  // In batch mode an interruption stops the run and leaves the files as a fatal stop does.
  std::optional<VeilleSignaux> veille;
  if (!modeFenetre) veille.emplace();
  const Poignee signaux = veille ? veille->Descripteur() : kSansPoignee;
  ConsoleSysteme console(stdout, signaux);
  ConsoleSysteme erreurs(stderr, signaux);
  BoiteSurErreurStandard boite(erreurs);
  HorlogeLocale horloge;
  std::string raisonSansFenetre;
  const std::unique_ptr<FrontalFenetre> fenetre =
      modeFenetre ? ChargerFrontalFenetre(
                        EmplacementsModuleFenetre(CheminExecutable(), MORVALIS_MODULE_FENETRE,
                                                  MORVALIS_DOSSIER_MODULES),
                        raisonSansFenetre)
                  : nullptr;
  // Started from the desktop, the windows take over from the console the system made for it.
  if (fenetre) LaisserConsoleDuBureau();
  SystemeFichiersSysteme fichiers(signaux);
  Services services{console, erreurs, fenetre ? fenetre->Boite() : boite, horloge, fichiers};
  EtatGlobal etat(services);
  return Main(etat, texteArguments, fenetre.get(), raisonSansFenetre);
}
