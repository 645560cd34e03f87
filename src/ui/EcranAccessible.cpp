/*
 * Finds out whether a screen can be reached by trying the connections themselves, each closed
 * again at once. EcranAccessible goes from the cheapest test to the others and stops at the first
 * success: a platform that needs no screen, then the X server, then the Wayland socket. An empty
 * display name counts as no screen there.
 */
#include "ui/EcranAccessible.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace morvalis {

namespace {

std::string Variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  return valeur == nullptr ? std::string() : std::string(valeur);
}

// The platform name stops at its options: "offscreen:fontengine=freetype".
bool PlateformeSansEcran(std::string_view plateforme) {
  const std::string_view nom = plateforme.substr(0, plateforme.find(':'));
  return nom == "offscreen" || nom == "minimal";
}

bool ServeurXRepond(const std::string& affichage) {
  if (affichage.empty()) return false;
  xcb_connection_t* connexion = xcb_connect(affichage.c_str(), nullptr);
  // xcb_connect does not return null: a failure shows here, and the connection has to be released
  // in either case.
  const bool repond = xcb_connection_has_error(connexion) == 0;
  xcb_disconnect(connexion);
  return repond;
}

bool CompositeurWaylandRepond(const EnvironnementEcran& environnement) {
  const std::string& affichage = environnement.affichageWayland;
  if (affichage.empty()) return false;
  // "wayland-9" is taken under the runtime folder; a name that starts with a slash is already the
  // full path.
  const std::string chemin =
      affichage.front() == '/' ? affichage : environnement.dossierExecution + '/' + affichage;
  sockaddr_un adresse{};
  // The >= keeps room for the final zero, which the copy below includes.
  if (chemin.size() >= sizeof adresse.sun_path) return false;
  adresse.sun_family = AF_UNIX;
  std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
  const int prise = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (prise < 0) return false;
  const bool repond =
      connect(prise, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
  close(prise);
  return repond;
}

}  // namespace

EnvironnementEcran LireEnvironnementEcran() {
  return {Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

bool EcranAccessible(const EnvironnementEcran& environnement) {
  return PlateformeSansEcran(environnement.plateforme) ||
         ServeurXRepond(environnement.affichageX) || CompositeurWaylandRepond(environnement);
}

}  // namespace morvalis
