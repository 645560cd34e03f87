// What the windows need besides the engine: the file dialogs, the statistics box, the registry
// and the start of another program. The program gives Qt's and the system's; tests give their
// own.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/Registre.h"
#include "ui/logique/ContenuBilan.h"
#include "ui/logique/ControleNomCible.h"
#include "ui/logique/FenetrePrincipale.h"
#include "ui/logique/LanceurProgramme.h"

namespace morvalis {

// One showing of a file dialog.
struct DemandeFichier {
  SensDialogue sens = SensDialogue::Ouvrir;
  QString titre;
  std::vector<PaireFiltre> filtres;
  // 1-based index of the pair selected when the dialog opens.
  int indexFiltre = 1;
  // Where the dialog starts; empty for the current folder.
  QString dossier;
  // A save dialog proposes this name with the extension of the selected filter; empty for none.
  QString nomPropose;
  // A save dialog's check of a name (a system name) and the 1-based index of its filter,
  // before it closes; without one, ControlerNomCible's.
  std::function<ControleNomCible(const std::string& nom, int indexFiltre)> controle = {};
};

struct FichierChoisiQt {
  QString nom;
  // 1-based index of the pair the user left selected.
  int indexFiltre = 1;
  // An open dialog's other files, selected with `nom`.
  QStringList suivants = {};
};

class DialogueFichier {
 public:
  virtual ~DialogueFichier() = default;
  // Shows the dialog, modal over `parent`; nothing when the user cancels.
  virtual std::optional<FichierChoisiQt> Afficher(QWidget* parent, const DemandeFichier& demande) = 0;
};

class BoiteBilan {
 public:
  virtual ~BoiteBilan() = default;
  // Shows the statistics box, modal over `parent`; true when the user asked to see the log.
  virtual bool Afficher(QWidget* parent, const BilanAvecFichiers& bilan) = 0;
};

struct ServicesFenetre {
  DialogueFichier& dialogues;
  BoiteBilan& bilans;
  Registre& registre;
  LanceurProgramme& lanceur;
  // How long a conversion runs before its progress dialog appears.
  std::chrono::milliseconds delaiSuivi;
};

}  // namespace morvalis
