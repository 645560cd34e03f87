// What the windows need besides the engine: the file dialogs, the statistics box, the registry
// and the start of another program. The module gives the system's; tests give their own.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "io/UtilitairesLog.h"
#include "shell/Registre.h"

namespace morvalis::win32 {

// One showing of a file dialog. Texts and names are UTF-8.
struct DemandeFichier {
  bool enregistrer = false;
  std::string titre;
  // Pairs "description|pattern" joined by "|".
  std::string filtre;
  // 1-based index of the pair selected when the dialog opens.
  int indexFiltre = 1;
  // Where the dialog starts; empty for the current folder.
  std::string dossier;
  // The name a save dialog proposes, without extension; empty for none.
  std::string nomPropose;
};

struct FichierChoisi {
  std::string nom;  // a system file name
  // 1-based index of the pair the user left selected.
  int indexFiltre = 1;
};

class DialogueFichier {
 public:
  virtual ~DialogueFichier() = default;
  // Shows the dialog, modal over `parent`; nothing when the user cancels.
  virtual std::optional<FichierChoisi> Afficher(HWND parent, const DemandeFichier& demande) = 0;
};

// The statistics of a completed run, and where its files are (system file names).
struct BilanAvecFichiers {
  BilanConversion lignes;
  std::string nomCible;
  std::string nomJournal;
};

class BoiteBilan {
 public:
  virtual ~BoiteBilan() = default;
  // Shows the statistics box, modal over `parent`; true when the user asked to see the log.
  virtual bool Afficher(HWND parent, const BilanAvecFichiers& bilan) = 0;
};

class LanceurProgramme {
 public:
  virtual ~LanceurProgramme() = default;
  // Starts the program at `chemin` (a system file name) in a normal window, without a shell and
  // without waiting for it; false when it cannot be started.
  virtual bool Demarrer(const std::string& chemin) = 0;
};

struct ServicesFenetre {
  DialogueFichier& dialogues;
  BoiteBilan& bilans;
  Registre& registre;
  LanceurProgramme& lanceur;
  // How long a conversion runs before its progress window appears.
  std::chrono::milliseconds delaiSuivi;
};

}  // namespace morvalis::win32
