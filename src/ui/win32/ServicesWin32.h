// What the windows need besides the engine and their logic: the file dialogs, the statistics
// box, the registry, the start of another program and the existence of files. The module gives
// the system's; tests give their own.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "shell/Registre.h"
#include "ui/logique/ContenuBilan.h"
#include "ui/logique/ExistenceFichiers.h"
#include "ui/logique/FenetrePrincipale.h"
#include "ui/logique/LanceurProgramme.h"

namespace morvalis::win32 {

// Why a name chosen in a file dialog cannot be taken, UTF-8; nothing when it can.
using GardeNom = std::function<std::optional<std::string>(const std::string& nom)>;

class DialogueFichier {
 public:
  virtual ~DialogueFichier() = default;
  // Shows the dialog, modal over `parent`; nothing when the user cancels. A name that `garde`
  // refuses is not taken: the dialog says why and stays open.
  virtual std::optional<FichierChoisi> Afficher(HWND parent, const DemandeFichierPoints& demande,
                                                const GardeNom& garde) = 0;
};

class BoiteBilan {
 public:
  virtual ~BoiteBilan() = default;
  // Shows the statistics box, modal over `parent`; true when the user asked to see the log.
  virtual bool Afficher(HWND parent, const BilanAvecFichiers& bilan) = 0;
};

struct ServicesFenetre {
  DialogueFichier& dialogues;
  BoiteBilan& bilans;
  Registre& registre;
  LanceurProgramme& lanceur;
  ExistenceFichiers& existence;
  // How long a conversion runs before its progress window appears.
  std::chrono::milliseconds delaiSuivi;
};

}  // namespace morvalis::win32
