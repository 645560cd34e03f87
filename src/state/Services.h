// What the engine needs of its surroundings: a console, message boxes, the clock and the file
// system. Main gives the real ones; tests give their own and read what was asked of them.
#pragma once

#include <string>
#include <string_view>

#include "io/SystemeFichiers.h"

namespace morvalis {

// Standard output or standard error. The text is Windows-1252 and carries its own line ends.
class Console {
 public:
  virtual ~Console() = default;
  virtual void Ecrire(std::string_view texte) = 0;
};

// A modal box with an OK button; returns once it is dismissed. Texts are Windows-1252.
class BoiteMessage {
 public:
  virtual ~BoiteMessage() = default;
  virtual void Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) = 0;
};

// The local date and time as the log header shows it: "dd-mmm-yyyy, hh:mm:ss", Windows-1252.
class Horloge {
 public:
  virtual ~Horloge() = default;
  virtual std::string DateHeureLog() = 0;
};

struct Services {
  Console& console;
  Console& erreurs;
  BoiteMessage& boite;
  Horloge& horloge;
  SystemeFichiers& fichiers;
};

}  // namespace morvalis
