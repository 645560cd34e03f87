// The window module: window mode on Qt 6 Widgets, handed to the process entry through its one
// exported function.
#include <QApplication>
#include <QTranslator>
#include <type_traits>

#include "io/Windows1252.h"
#include "shell/ModuleFenetre.h"
#include "shell/RegistreSysteme.h"
#include "shell/ServicesSysteme.h"
#include "ui/DemarrageQt.h"
#include "ui/DialoguesQt.h"
#include "ui/EcranAccessible.h"
#include "ui/IconeProgramme.h"
#include "ui/frmBilan.h"
#include "ui/frmMorvalis.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kSansEcran{
    "Le mode fenêtre ne trouve aucun écran (DISPLAY, WAYLAND_DISPLAY) : donnez un fichier "
    "source et un fichier cible\r\n"};
constexpr TexteAnsi kDemarrageImpossible{
    "Le mode fenêtre ne peut pas démarrer sur cet écran : donnez un fichier source et un "
    "fichier cible\r\n"};
// Short runs end before a progress dialog would be worth showing.
constexpr std::chrono::milliseconds kDelaiSuivi{500};

class FrontalQt final : public FrontalFenetre {
 public:
  BoiteMessage& Boite() override { return boite_; }
  int Executer(EtatGlobal& etat, const std::string& source) override;

 private:
  BoiteMessageQt boite_;
  DialogueFichierQt dialogues_;
  BoiteBilanQt bilans_;
  std::unique_ptr<Registre> registre_ = RegistreDuSysteme();
  LanceurQt lanceur_;
};

int FrontalQt::Executer(EtatGlobal& etat, const std::string& source) {
  if (!EcranAccessible(LireEnvironnementEcran())) {
    etat.services.erreurs.Ecrire(kSansEcran);
    return kStatutErreurFatale;
  }
  IntercepterMessagesQt(etat.services.erreurs, kDemarrageImpossible);
  int argc = 1;
  char nom[] = "morvalis";
  char* argv[] = {nom, nullptr};
  QApplication application(argc, argv);
  TerminerDemarrageQt();
  // Qt has set the C library to the user's locale; numbers go back to the neutral one.
  AdopterLocaleUtilisateur();
  QTranslator traductions;
  InstallerTraductionsFrancaises(application, traductions);
  // Every window and box of the program, Qt's own included, carries its icon.
  QApplication::setWindowIcon(IconeProgramme());

  frmMorvalis fenetre(etat,
                      ServicesFenetre{dialogues_, bilans_, *registre_, lanceur_, kDelaiSuivi});
  QObject::connect(&fenetre, &frmMorvalis::FinDemandee, &application, &QApplication::quit);
  fenetre.show();
  if (!source.empty()) fenetre.Deposer({source});
  // A fatal error ends the loop with its exit status.
  return application.exec();
}

}  // namespace

}  // namespace morvalis

extern "C" Q_DECL_EXPORT morvalis::FrontalFenetre* morvalis_creer_frontal_fenetre() {
  return new morvalis::FrontalQt;
}

static_assert(
    std::is_same_v<decltype(&morvalis_creer_frontal_fenetre), morvalis::FabriqueFrontalFenetre>);
