// The statistics box at the end of a run: the four statistics, where the target and the log
// are (shortened to the box, whole in their tooltips and once focused), and a way to the log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/win32/CheminWin32.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

// A statistics line for the eye (UTF-8), its number grouped as the user's settings group them.
std::string LigneAffichee(const LigneBilan& ligne);

class frmBilan final : public Fenetre {
 public:
  frmBilan(HWND proprietaire, const BilanAvecFichiers& bilan);

  // Modal over the owner until OK, Enter, Escape or "Voir le journal"; true for the last.
  bool Executer();

  static constexpr int kIdBilan = 401;
  static constexpr int kIdCible = 402;
  static constexpr int kIdJournal = 403;
  static constexpr int kIdVoirJournal = 404;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  HWND proprietaire_;
  std::vector<std::unique_ptr<ZoneChemin>> chemins_;
  bool fini_ = false;
  bool journalDemande_ = false;
};

class BoiteBilanWin32 final : public BoiteBilan {
 public:
  bool Afficher(HWND parent, const BilanAvecFichiers& bilan) override {
    return frmBilan(parent, bilan).Executer();
  }
};

}  // namespace morvalis::win32
