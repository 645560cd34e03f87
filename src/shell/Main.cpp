// Process entry: joins the arguments into the argument text and hands over to the engine.
#include <string>

#include "shell/MorvalisMain.h"
#include "shell/ServicesSysteme.h"

int main(int argc, char** argv) {
  using namespace morvalis;
  AdopterLocaleUtilisateur();
  std::string texteArguments;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) texteArguments += ' ';
    texteArguments += argv[i];
  }
  ConsoleSysteme console(stdout);
  ConsoleSysteme erreurs(stderr);
  BoiteSurErreurStandard boite(erreurs);
  FinProcessus fin;
  HorlogeLocale horloge;
  Services services{console, erreurs, boite, fin, horloge};
  EtatGlobal etat(services);
  return Main(etat, texteArguments, nullptr);
}
