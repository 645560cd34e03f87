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
#include "ui/logique/ControleNomCible.h"
#include "ui/logique/ExistenceFichiers.h"
#include "ui/logique/FenetrePrincipale.h"
#include "ui/logique/LanceurProgramme.h"
#include "ui/logique/QuestionGenreSource.h"

namespace morvalis::win32 {

// What a save dialog decides of a name before it closes on it.
using ControleNom = std::function<ControleNomCible(const FichierChoisi& choix)>;

class DialogueFichier {
 public:
  virtual ~DialogueFichier() = default;
  // The open dialog, modal over `parent`, which takes several files; nothing when the user
  // cancels.
  virtual std::optional<FichiersChoisis> Ouvrir(HWND parent, const DemandeFichierPoints& demande) = 0;
  // The save dialog: a name that `controle` refuses is not taken, the dialog saying why and
  // staying open; a question it asks is answered before the dialog closes.
  virtual std::optional<FichierChoisi> Enregistrer(HWND parent, const DemandeFichierPoints& demande,
                                                   const ControleNom& controle) = 0;
  // The kind question after Open; nothing when the user opens nothing.
  virtual std::optional<GenreFormat> DemanderGenre(HWND parent, const std::string& titre,
                                                   const QuestionGenreSource& question) = 0;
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
