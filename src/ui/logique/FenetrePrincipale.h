// The main window apart from its drawing: its two states and which commands they leave usable,
// what Open and Save as ask of their file dialogs and what follows from the answer, files
// dropped on the window, and the option dialogs, which belong to the source they were shown for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "state/DeclarationsGlobales.h"
#include "ui/logique/ControleNomCible.h"
#include "ui/logique/ConversionDemandee.h"
#include "ui/logique/DialogueOptions.h"
#include "ui/logique/ExistenceFichiers.h"
#include "ui/logique/FiltresPoints.h"
#include "ui/logique/MenuPrincipal.h"
#include "ui/logique/PlanLot.h"
#include "ui/logique/QuestionGenreSource.h"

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

// What the user confirmed in the open dialog, which takes several files.
struct FichiersChoisis {
  std::vector<std::string> noms;  // system names
  int indexFiltre = 1;
};

// What Open or a drop leads to.
struct SuiteOuverture {
  enum class Action {
    Ouverte,   // the source, or the sources, are open
    Refusee,   // nothing changed: `refus` says why (UTF-8)
    Question,  // `question` is asked, its answer given to OuvrirDuGenre
  };
  Action action = Action::Ouverte;
  std::string refus = {};
  std::optional<QuestionGenreSource> question = std::nullopt;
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
inline constexpr std::string_view kTitreOuvertureJournal = "Ouvrir un journal de conversion";
// For several sources: the folder and the format of their targets.
inline constexpr std::string_view kTitreEnregistrementLot =
    "Enregistrer les fichiers de points dans un dossier";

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
  // "Ouvrir un journal...": the logs, then any file, where Open starts; the pairs' kind is not
  // read. What is chosen goes to the viewer, which reads it (RouvrirJournal).
  DemandeFichierPoints DemandeOuvertureJournal() const;
  // Open confirmed. One file: refused when it is absent, a folder or unreadable (VerifierSource;
  // a pipe or a device is taken, its run showing only that it goes on); its kind is the
  // filter's (an index outside the filters keeps the kind as it was), unless its extension names
  // another kind, which is asked. Several files: their one kind is told by their extensions
  // (GenreDuLot), each is checked as one, and they open together. Opening sets the source (the
  // first of several), its log and its kind; the read and write counters reset; the option
  // dialogs hide. A refusal changes nothing.
  SuiteOuverture Ouvrir(const FichiersChoisis& choix);
  // The answer to the kind question of the last Open: that file opens as that kind.
  void OuvrirDuGenre(GenreFormat genre);
  // Files dropped on the window, a folder standing for its point files (DeplierSources): one
  // file opens as Open would, its kind told by its extension; several as several chosen in Open.
  // Otherwise nothing changes and the answer is the refusal to show (UTF-8). An empty name
  // stands for something that is not a local file.
  std::optional<std::string> Deposer(std::span<const std::string> noms);
  // The sources open together, in their order; empty for one source or none.
  const std::vector<std::string>& Lot() const { return lot_; }
  // Close: no source; the names and the kind stay as they were. The option dialogs hide.
  void Fermer();

  // For several sources, the targets' folder is the one of the name confirmed, and the name
  // proposed the first target's.
  DemandeFichierPoints DemandeEnregistrement() const;
  // What the save dialog decides before it closes on `choix`: ControlerNomCible, and then what
  // would keep the conversion from writing there (VerifierCible for one source, PlanifierLot in
  // the name's folder for several), refused with the dialog left open.
  ControleNomCible ControlerCible(const FichierChoisi& choix, ExistenceFichiers& existence) const;
  // Save as confirmed: the target name is recorded; a source with an option dialog loads it if
  // it is not loaded and shows it, a .ptp source converts to the target of the filter chosen.
  // For several sources, the batch is planned as well (LotEnregistre).
  SuiteEnregistrement Enregistrer(const FichierChoisi& choix);
  // The batch the last Save as planned for several sources; null for one source.
  const PlanLot* LotEnregistre() const { return planLot_ ? &*planLot_ : nullptr; }

  // What the window shows of the source (UTF-8, lines separated by "\n").
  std::string TexteSource() const;

  // The loaded option dialog of a source kind; null when it is not loaded.
  DialogueOptions* Options(GenreFormat source);
  // Its close box: unloaded, so that the next showing starts from the defaults.
  void DechargerOptions(GenreFormat source);

 private:
  std::optional<DialogueOptions>* Emplacement(GenreFormat source);
  GenreFormat GenreSource() const;
  // The target format of a save with that filter: the option dialog's for a source that has one.
  std::optional<GenreFormat> GenreCible(int indexFiltre) const;
  std::variant<PlanLot, RefusLot> PlanifierDans(const std::string& nom, GenreFormat cible) const;
  SuiteOuverture OuvrirPlusieurs(const std::vector<std::string>& noms);
  void OuvrirSource(const std::string& nom, GenreFormat genre);
  void CacherOptions();

  EtatGlobal& etat_;
  EtatPrincipal etatFenetre_ = EtatPrincipal::SansSource;
  // The folder of the last file chosen in either dialog: where Open starts.
  std::string dernierDossier_;
  std::vector<std::string> lot_;
  std::optional<PlanLot> planLot_;
  // The file of a kind question waiting for its answer.
  std::string enQuestion_;
  std::optional<DialogueOptions> optionsPtv_;
  std::optional<DialogueOptions> optionsPts_;
};

}  // namespace morvalis
