/*
 * Keeps the progress of a batch of conversions. Each file of the plan starts as not started; the
 * caller asks for the next rank, runs that file and records its result, which sets the file's
 * state and either moves the batch on or ends it. The wording and the counts both come from one
 * table of states.
 */
#include "ui/logique/BilanLot.h"

namespace morvalis {

namespace {

// By EtatFichierLot.
struct LibellesEtat {
  EtatFichierLot etat;
  std::string_view ligne;
  std::string_view compte;
};
// Indexed by the enum's value, so the rows must stay in the order of EtatFichierLot; the counts
// come out in this order too.
constexpr LibellesEtat kLibelles[kNombreEtatsFichierLot] = {
    {EtatFichierLot::Converti, "converti", "fichier(s) converti(s)"},
    {EtatFichierLot::Annule, "annulé : le fichier cible n'a pas été modifié",
     "fichier(s) annulé(s)"},
    {EtatFichierLot::Arrete, "arrêté par une erreur fatale", "fichier(s) arrêté(s)"},
    {EtatFichierLot::NonCommence, "non commencé", "fichier(s) non commencé(s)"},
};

const LibellesEtat& LibellesDe(EtatFichierLot etat) {
  return kLibelles[static_cast<std::size_t>(etat)];
}

EtatFichierLot EtatApres(const ResultatConversion& resultat) {
  if (!resultat.arret) return EtatFichierLot::Converti;
  return resultat.arret->EstFatal() ? EtatFichierLot::Arrete : EtatFichierLot::Annule;
}

}  // namespace

std::string_view LibelleEtat(EtatFichierLot etat) { return LibellesDe(etat).ligne; }

bool JournalOuvrable(EtatFichierLot etat) { return etat != EtatFichierLot::NonCommence; }

BilanLot::BilanLot(const PlanLot& plan) {
  for (const FichierDuLot& fichier : plan.fichiers)
    lignes_.push_back({fichier, EtatFichierLot::NonCommence, {}});
}

std::optional<std::size_t> BilanLot::Suivant() const {
  if (arrete_ || suivant_ >= lignes_.size()) return std::nullopt;
  return suivant_;
}

void BilanLot::Enregistrer(std::size_t rang, const ResultatConversion& resultat) {
  // Only the rank that is due is accepted. Once the batch is over Suivant gives nothing, which
  // equals no rank, so this also keeps the index below in range.
  if (Suivant() != rang) return;
  LigneBilanLot& ligne = lignes_[rang];
  ligne.etat = EtatApres(resultat);
  // A file that was stopped keeps empty statistics.
  if (ligne.etat == EtatFichierLot::Converti) ligne.statistiques = resultat.bilan;
  arrete_ = ligne.etat != EtatFichierLot::Converti;
  // The rank moves on even after a stop; it is arrete_ that then holds the batch back.
  ++suivant_;
}

std::vector<CompteBilanLot> BilanLot::Comptes() const {
  std::vector<CompteBilanLot> comptes;
  for (const LibellesEtat& libelles : kLibelles) {
    std::int64_t nombre = 0;
    for (const LigneBilanLot& ligne : lignes_) nombre += ligne.etat == libelles.etat ? 1 : 0;
    if (nombre > 0) comptes.push_back({libelles.etat, nombre, libelles.compte});
  }
  return comptes;
}

}  // namespace morvalis
