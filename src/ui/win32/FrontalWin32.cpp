// The window module on Windows: window mode on the system's own windows, handed to the process
// entry through its one exported function.
#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <memory>
#include <string>
#include <type_traits>

#include "shell/ModuleFenetre.h"
#include "shell/RegistreSysteme.h"
#include "ui/win32/BoiteMessageWin32.h"
#include "ui/win32/BoucleMessages.h"
#include "ui/win32/DialogueFichierWin32.h"
#include "ui/win32/LanceurWin32.h"
#include "ui/win32/MenuMorvalis.h"
#include "ui/win32/frmBilan.h"
#include "ui/win32/frmMorvalis.h"

namespace morvalis::win32 {

namespace {

// Short runs end before a progress window would be worth showing.
constexpr std::chrono::milliseconds kDelaiSuivi{500};

// Holds the window's services as members, so that they exist before Executer builds its window and
// still exist when that window is destroyed.
class FrontalWin32 final : public FrontalFenetre {
 public:
  BoiteMessage& Boite() override { return boite_; }
  int Executer(EtatGlobal& etat, const std::string& source) override;

 private:
  BoiteMessageWin32 boite_;
  ExistenceSysteme existence_;
  DialogueFichierWin32 dialogues_;
  BoiteBilanWin32 bilans_;
  std::unique_ptr<Registre> registre_ = RegistreDuSysteme();
  LanceurWin32 lanceur_;
};

int FrontalWin32::Executer(EtatGlobal& etat, const std::string& source) {
  // The classes of these controls must be registered before a window creates one, or the creation
  // fails.
  const INITCOMMONCONTROLSEX controles{sizeof(INITCOMMONCONTROLSEX),
                                       ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS |
                                           ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controles);
  frmMorvalis fenetre(etat,
                      ServicesFenetre{dialogues_, bilans_, *registre_, lanceur_, existence_, kDelaiSuivi});
  const HACCEL raccourcis = CreerRaccourcisMorvalis();
  fenetre.Montrer();
  // A file given at the start takes the path of a dropped one, once the window is shown; an empty
  // name opens nothing.
  if (!source.empty()) fenetre.Deposer({source});
  const int statut = ExecuterBoucle(fenetre.Poignee(), raccourcis);
  // Freed only after the loop has ended, as the loop is given this table for its keys.
  DestroyAcceleratorTable(raccourcis);
  return statut;
}

}  // namespace

}  // namespace morvalis::win32

extern "C" __declspec(dllexport) morvalis::FrontalFenetre* morvalis_creer_frontal_fenetre() {
  // This module keeps no pointer to the object: it lives until the caller deletes it.
  return new morvalis::win32::FrontalWin32;
}

// An exported C name carries no types, so a signature that drifted from the expected one would
// still link; here it stops the compilation.
static_assert(
    std::is_same_v<decltype(&morvalis_creer_frontal_fenetre), morvalis::FabriqueFrontalFenetre>);
