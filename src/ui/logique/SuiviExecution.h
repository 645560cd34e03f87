// A conversion run from the windows, apart from their drawing: when its progress window
// appears, what it shows, its cancel, a close of the main window asked during the run, and what
// the windows do once the run has returned.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "conversion/ProcedureConversion.h"
#include "io/Windows1252.h"
#include "state/DeclarationsGlobales.h"
#include "state/SuiviConversion.h"
#include "ui/logique/ConversionDemandee.h"

namespace morvalis {

// What the progress window shows.
struct Progression {
  std::int64_t lignesLues = 0;
  // The share of the source read, in thousandths; nothing for a source without a size (a pipe,
  // a device), whose bar only shows that the run goes on.
  std::optional<int> milliemes;
};
inline constexpr int kMilliemes = 1000;

// "Conversion en cours : 12 345 ligne(s) lues", the count as the front end shows numbers.
std::string TexteProgression(std::string_view lignesAffichees);
inline constexpr std::string_view kLibelleAnnuler = "Annuler";
inline constexpr std::string_view kQuestionFermetureEnCours =
    "Une conversion est en cours. L'interrompre et quitter ? Le fichier cible ne sera pas "
    "modifié.";
inline constexpr TexteAnsi kConversionInterrompue{
    "Conversion interrompue : le fichier cible n'a pas été modifié."};

// The progress window of a front end.
class VueSuivi {
 public:
  virtual ~VueSuivi() = default;
  // Shows the window; the other windows take no input until it hides.
  virtual void Montrer() = 0;
  virtual void Actualiser(const Progression& progression) = 0;
  virtual void Cacher() = 0;
  // Hands the waiting input to the windows: a click on Annuler, a close of a window. Also
  // called before Montrer, when only a cancel (Escape) or a close is to be handed over: the
  // windows take no other input during a run.
  virtual void TraiterEvenements() = 0;
  // A question with "Oui" and "Non", "Non" by default; true for "Oui". Text UTF-8.
  virtual bool Confirmer(std::string_view question) = 0;
};

// The time since the run started.
using Chronometre = std::function<std::chrono::milliseconds()>;
Chronometre ChronometreDepuisMaintenant();

class SuiviExecution final : public SuiviConversion {
 public:
  // The window appears once the run has lasted `delai`.
  SuiviExecution(VueSuivi& vue, std::chrono::milliseconds delai,
                 Chronometre duree = ChronometreDepuisMaintenant());
  ~SuiviExecution() override;

  bool Avancer(const AvanceeConversion& avancee) override;
  void TerminerLecture() override;

  // Annuler, Escape or the progress window's own close box: the run stops at its next step.
  void DemanderArret() { arretDemande_ = true; }
  // The main window's close box during the run: asks, and "Oui" stops the run, the main window
  // to close once it has returned. Nothing more is asked once a stop is on its way.
  void DemanderFermeture();

  bool EstMontre() const { return montre_; }
  bool ArretDemande() const { return arretDemande_; }
  bool FermetureDemandee() const { return fermetureDemandee_; }

 private:
  void Cacher();

  VueSuivi& vue_;
  std::chrono::milliseconds delai_;
  Chronometre duree_;
  bool montre_ = false;
  bool arretDemande_ = false;
  bool fermetureDemandee_ = false;
};

// Runs the conversion, the state knowing of `suivi` for the time of the run only.
ResultatConversion ExecuterSousSuivi(EtatGlobal& etat, SuiviConversion& suivi,
                                     const ConversionDemandee& demande);

// What the windows do once a run has returned.
enum class IssueExecution {
  Bilan,          // the statistics box, the target and the log in place
  ErreurFatale,   // the fatal stop: its box, then window mode ends with its status
  FermerFenetre,  // stopped by a close of the main window, which closes now
  Interrompue,    // stopped by Annuler: kConversionInterrompue is shown
};
IssueExecution IssueDe(const ResultatConversion& resultat, bool fermetureDemandee);

}  // namespace morvalis
