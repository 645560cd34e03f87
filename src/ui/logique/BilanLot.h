// The summary of several files converted one after another: each file with what became of it,
// its statistics, its target and its log; the files done stay done whatever follows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "conversion/ProcedureConversion.h"
#include "ui/logique/PlanLot.h"

namespace morvalis {

enum class EtatFichierLot {
  Converti,  // its target and its log in place
  Annule,    // stopped by the user: its earlier target kept
  Arrete,    // a fatal stop, which ends window mode
  NonCommence,
};
inline constexpr std::size_t kNombreEtatsFichierLot = 4;

struct LigneBilanLot {
  FichierDuLot fichier;
  EtatFichierLot etat = EtatFichierLot::NonCommence;
  BilanConversion statistiques;  // a converted file's four lines, as its log ends them
};

// How many files are in a state, and what follows the number the front end writes. UTF-8.
struct CompteBilanLot {
  EtatFichierLot etat;
  std::int64_t nombre;
  std::string_view libelle;  // "fichier(s) converti(s)"
  bool operator==(const CompteBilanLot&) const = default;
};

// The summary window's title and its columns' headings, UTF-8.
inline constexpr std::string_view kTitreBilanLot = "Bilan des conversions";
enum ColonneBilanLot { kColonneSourceLot, kColonneEtatLot, kColonneStatistiquesLot,
                       kColonneCibleLot, kColonneJournalLot, kNombreColonnesLot };
inline constexpr std::string_view kTitresColonnesLot[kNombreColonnesLot] = {
    "Source", "État", "Statistiques", "Fichier cible", "Journal"};
// A row whose log can be opened: the run of its file began and wrote it.
bool JournalOuvrable(EtatFichierLot etat);

// What a row of the summary says of its file's state, UTF-8: "converti", "non commencé"...
std::string_view LibelleEtat(EtatFichierLot etat);

class BilanLot {
 public:
  explicit BilanLot(const PlanLot& plan);

  // The file to convert next, in the plan's order; nothing once every file has run or a stop
  // has ended the batch.
  std::optional<std::size_t> Suivant() const;
  // The run of the file Suivant gave has returned. A stop, the user's or a fatal one, ends the
  // batch: the files after it stay not started.
  void Enregistrer(std::size_t rang, const ResultatConversion& resultat);

  const std::vector<LigneBilanLot>& Lignes() const { return lignes_; }
  // The states that have files, in the order of EtatFichierLot.
  std::vector<CompteBilanLot> Comptes() const;

 private:
  std::vector<LigneBilanLot> lignes_;
  std::size_t suivant_ = 0;
  bool arrete_ = false;
};

}  // namespace morvalis
