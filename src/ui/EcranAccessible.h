// Whether Qt will find a screen, asked before the application object exists: without one, Qt
// ends the process with an abort.
#pragma once

#include <string>

namespace morvalis {

// The variables by which Qt chooses and reaches its platform.
struct EnvironnementEcran {
  std::string plateforme;        // QT_QPA_PLATFORM
  std::string affichageX;        // DISPLAY
  std::string affichageWayland;  // WAYLAND_DISPLAY
  std::string dossierExecution;  // XDG_RUNTIME_DIR, where Wayland's sockets are
};

EnvironnementEcran LireEnvironnementEcran();

// True for a platform that draws off screen (offscreen, minimal), or when an X server or a
// Wayland compositor answers on the display named.
bool EcranAccessible(const EnvironnementEcran& environnement);

}  // namespace morvalis
