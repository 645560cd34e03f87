// Whether a screen is there, for each way Qt may be told to find one.
#include "ui/EcranAccessible.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <string>

#include "ui/FenetreDeTest.h"

namespace morvalis {
namespace {

// A Unix socket that accepts connections, as a Wayland compositor's does.
class PriseEcoutee {
 public:
  // listen is enough: the system completes a connect while it waits in the queue, so the test
  // needs no thread calling accept. A failed bind shows through Ecoute.
  explicit PriseEcoutee(const std::string& chemin) : prise_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // Copying one byte less than the array holds keeps the last zero of the cleared structure.
    std::strncpy(adresse.sun_path, chemin.c_str(), sizeof adresse.sun_path - 1);
    ecoute_ = bind(prise_, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0 &&
              listen(prise_, 1) == 0;
  }
  ~PriseEcoutee() { close(prise_); }
  bool Ecoute() const { return ecoute_; }

 private:
  int prise_;
  bool ecoute_ = false;
};

// An X display number that no server here answers on.
std::string AffichageSansServeur() {
  // Goes down from 4095 to the first number without a socket file, so ":4095" when that one is
  // free.
  for (int numero = 4095;; --numero)
    if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(numero)))
      return ":" + std::to_string(numero);
}

class EssaiEcranAccessible : public QObject {
  Q_OBJECT

 private slots:
  // The socket listens while the whole table runs, so only the environment differs between the
  // rows. In the row without a runtime folder the path becomes "/wayland-9", which is not the
  // test's socket.
  void eachEnvironment() {
    test::DossierTemporaire dossier;
    PriseEcoutee compositeur(dossier.Chemin("wayland-9"));
    QVERIFY(compositeur.Ecoute());
    const std::string sansServeur = AffichageSansServeur();
    const std::string repertoire = test::Racine(dossier).toStdString();
    const struct {
      const char* cas;
      EnvironnementEcran environnement;
      bool accessible;
    } cas[] = {
        {"rien", {}, false},
        {"offscreen", {"offscreen", "", "", ""}, true},
        {"offscreen et ses options", {"offscreen:fontengine=freetype", "", "", ""}, true},
        {"minimal", {"minimal", "", "", ""}, true},
        {"xcb sans affichage", {"xcb", "", "", ""}, false},
        {"affichage X sans serveur", {"", sansServeur, "", ""}, false},
        {"xcb et affichage X sans serveur", {"xcb", sansServeur, "", ""}, false},
        {"Wayland dans le dossier d'exécution", {"", "", "wayland-9", repertoire}, true},
        {"Wayland par son chemin", {"", "", dossier.Chemin("wayland-9"), ""}, true},
        {"Wayland sans compositeur", {"", "", "wayland-8", repertoire}, false},
        {"Wayland sans dossier d'exécution", {"", "", "wayland-9", ""}, false},
    };
    // The row's name is the failure message, since one slot runs the whole table.
    for (const auto& c : cas) QVERIFY2(EcranAccessible(c.environnement) == c.accessible, c.cas);
  }
};

}  // namespace
}  // namespace morvalis

// The .moc include below goes with a Q_OBJECT class declared in a .cpp file.
QTEST_MAIN(morvalis::EssaiEcranAccessible)
#include "EcranAccessible_test.moc"
