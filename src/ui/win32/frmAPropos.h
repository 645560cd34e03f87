// The About box: the program's title, version, description and disclaimer, and the start of the
// system information tool that the registry names.
#pragma once

#include <functional>

#include "state/Services.h"
#include "ui/win32/Fenetre.h"
#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class frmAPropos final : public Fenetre {
 public:
  // `decharger` is asked, once OK, Enter, Escape or the close box has hidden the box, to
  // destroy it once its message is handled.
  frmAPropos(HWND proprietaire, BoiteMessage& boite, const ServicesFenetre& services,
             std::function<void()> decharger);
  ~frmAPropos() override;

  static constexpr int kIdIcone = 501;
  static constexpr int kIdTitre = 502;
  static constexpr int kIdVersion = 503;
  static constexpr int kIdDescription = 504;
  static constexpr int kIdLigne = 505;
  static constexpr int kIdAvertissement = 506;
  static constexpr int kIdSysInfo = 507;

 protected:
  LRESULT Traiter(UINT message, WPARAM w, LPARAM l) override;

 private:
  BoiteMessage& boite_;
  const ServicesFenetre& services_;
  std::function<void()> decharger_;
  HFONT policeTitre_ = nullptr;
};

}  // namespace morvalis::win32
