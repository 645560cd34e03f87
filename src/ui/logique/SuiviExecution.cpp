/*
 * Follows a conversion while it runs: each step reported to Avancer refreshes the progress window
 * once the delay has passed, hands out waiting input and answers whether the run goes on. A stop
 * is only a flag, raised by the handlers that TraiterEvenements calls, so Avancer reads it after
 * that call. ExecuterSousSuivi lends the observer to the state for one run, and IssueDe turns the
 * result into what the windows do next.
 */
#include "ui/logique/SuiviExecution.h"

#include <algorithm>

namespace morvalis {

std::string TexteProgression(std::string_view lignesAffichees) {
  return "Conversion en cours : " + std::string(lignesAffichees) + " ligne(s) lues";
}

Chronometre ChronometreDepuisMaintenant() {
  const auto debut = std::chrono::steady_clock::now();
  return [debut] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - debut);
  };
}

SuiviExecution::SuiviExecution(VueSuivi& vue, std::chrono::milliseconds delai, Chronometre duree)
    : vue_(vue), delai_(delai), duree_(std::move(duree)) {}

// The other windows take input again however the run ends.
SuiviExecution::~SuiviExecution() { Cacher(); }

bool SuiviExecution::Avancer(const AvanceeConversion& avancee) {
  if (!montre_ && duree_() < delai_) {
    // A cancel asked before the window shows stops the run all the same.
    vue_.TraiterEvenements();
    return !arretDemande_;
  }
  Progression progression{avancee.lignesLues, std::nullopt};
  if (avancee.tailleSource > 0) {
    const auto lus = std::min(avancee.octetsLus, avancee.tailleSource);
    // Multiplied before dividing, as the integer quotient alone would stay 0 until the end: 250
    // bytes of 1000 give 250 * 1000 / 1000 = 250.
    progression.milliemes = static_cast<int>(lus * kMilliemes / avancee.tailleSource);
  }
  // Filled before it is first shown, so the window appears with its figures in place.
  vue_.Actualiser(progression);
  if (!montre_) {
    montre_ = true;
    vue_.Montrer();
  }
  vue_.TraiterEvenements();
  return !arretDemande_;
}

void SuiviExecution::TerminerLecture() { Cacher(); }

void SuiviExecution::DemanderFermeture() {
  if (arretDemande_) return;
  if (!vue_.Confirmer(kQuestionFermetureEnCours)) return;
  fermetureDemandee_ = true;
  arretDemande_ = true;
}

void SuiviExecution::Cacher() {
  if (!montre_) return;
  montre_ = false;
  vue_.Cacher();
}

ResultatConversion ExecuterSousSuivi(EtatGlobal& etat, SuiviConversion& suivi,
                                     const ConversionDemandee& demande) {
  struct Retrait {
    EtatGlobal& etat;
    // Runs on a return and on an exception alike, so the state keeps no pointer to an observer
    // that may be destroyed next.
    ~Retrait() { etat.Suivi = nullptr; }
  } retrait{etat};
  etat.Suivi = &suivi;
  return ExecuterConversionDemandee(etat, demande);
}

IssueExecution IssueDe(const ResultatConversion& resultat, bool fermetureDemandee) {
  if (!resultat.arret) return IssueExecution::Bilan;
  // A fatal stop outranks a close asked during the run, so its error is still told.
  if (resultat.arret->EstFatal()) return IssueExecution::ErreurFatale;
  return fermetureDemandee ? IssueExecution::FermerFenetre : IssueExecution::Interrompue;
}

}  // namespace morvalis
