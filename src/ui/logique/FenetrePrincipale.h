// The main window apart from its drawing: its two states and which commands they leave usable,
// what Open and Save as ask of their file dialogs and what follows from the answer, files
// dropped on the window, and the option dialogs, which belong to the source they were shown for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "ui/logique/ConversionDemandee.h"
#include "ui/logique/DialogueOptions.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/logique/MenuPrincipal.h"

namespace morvalis {

enum class EtatPrincipal { SansSource, SourceChoisie };

enum class SensDialogue { Ouvrir, Enregistrer };

// One showing of a file dialog.
struct DemandeFichierPoints {
  SensDialogue sens = SensDialogue::Ouvrir;
  std::string titre;  // UTF-8
  std::vector<PaireFiltre> filtres;
  int indexFiltre = 1;  // 1-based, selected when the dialog opens
  std::string dossier;  // where the dialog starts, a system name; empty for the current folder
  // A save dialog's name without extension: it shows NomPropose(nomPropose, selected filter).
  std::string nomPropose;
};

// What the user confirmed in a file dialog.
struct FichierChoisi {
  std::string nom;      // system name
  int indexFiltre = 1;  // 1-based index of the pair left selected
};

// What Save as leads to once the target is chosen.
struct SuiteEnregistrement {
  enum class Action {
    Aucune,          // nothing to do (a filter the source has no conversion for)
    MontrerOptions,  // the option dialog of conversion.source is shown; it runs the conversion
    Convertir,       // run `conversion` now, to its end
  };
  Action action = Action::Aucune;
  ConversionDemandee conversion;
};

inline constexpr std::string_view kTitreOuverture = "Ouvrir un fichier points";
inline constexpr std::string_view kTitreEnregistrement = "Enregistrer le fichier de points sous";

// TypeFichierSource for a source of that kind: 1 for .ptv, 0 for .ptp, 4 for .pts.
std::int32_t TypeFichierDe(GenreFormat source);
// The kind that TypeFichierSource stands for; .ptp for the start value 0.
GenreFormat GenreDuTypeFichier(std::int32_t type);

// The name shown by a save dialog when it opens: `nomSansExtension` with the filter's extension.
std::string NomPropose(const std::string& nomSansExtension, const PaireFiltre& filtre);

class FenetrePrincipale {
 public:
  // The names, the kind and the counters live in `etat`, where the conversions read them.
  explicit FenetrePrincipale(EtatGlobal& etat) : etat_(etat) {}

  EtatPrincipal Etat() const { return etatFenetre_; }
  // Ouvrir, Quitter and A Propos de... always; Fermer and Enregistrer sous... with a source;
  // Mise en page... and Imprimer... never.
  bool EstUtilisable(Commande commande) const;

  DemandeFichierPoints DemandeOuverture() const;
  // Open confirmed: the source, its log and its kind (by the filter index, not by the name's
  // extension; an index outside the filters keeps the kind as it was); the read and write
  // counters reset. The option dialogs hide.
  void Ouvrir(const FichierChoisi& choix);
  // Files dropped on the window: one point file is opened as Open would, its kind told by its
  // extension. Otherwise nothing changes and the answer is the refusal to show (UTF-8). An empty
  // name stands for something that is not a local file.
  std::optional<std::string> Deposer(std::span<const std::string> noms);
  // Close: no source; the names and the kind stay as they were. The option dialogs hide.
  void Fermer();

  DemandeFichierPoints DemandeEnregistrement() const;
  // Save as confirmed: the target name is recorded; a source with an option dialog loads it if
  // it is not loaded and shows it, a .ptp source converts to the target of the filter chosen.
  SuiteEnregistrement Enregistrer(const FichierChoisi& choix);

  // What the window shows of the source (UTF-8, lines separated by "\n").
  std::string TexteSource() const;

  // The loaded option dialog of a source kind; null when it is not loaded.
  DialogueOptions* Options(GenreFormat source);
  // Its close box: unloaded, so that the next showing starts from the defaults.
  void DechargerOptions(GenreFormat source);

 private:
  std::optional<DialogueOptions>* Emplacement(GenreFormat source);
  void OuvrirSource(const std::string& nom, GenreFormat genre);
  void CacherOptions();

  EtatGlobal& etat_;
  EtatPrincipal etatFenetre_ = EtatPrincipal::SansSource;
  // The folder of the last file chosen in either dialog: where Open starts.
  std::string dernierDossier_;
  std::optional<DialogueOptions> optionsPtv_;
  std::optional<DialogueOptions> optionsPts_;
};

}  // namespace morvalis
