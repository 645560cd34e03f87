// The refused lines to correct: the source lines of the rows the log viewer shows, as they were,
// saved to a new file of the source's kind, ready to be corrected and converted again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/SystemeFichiers.h"
#include "ui/logique/FenetrePrincipale.h"
#include "ui/logique/GardeFousCible.h"
#include "ui/logique/GardeFousSource.h"
#include "ui/logique/ModeleVisionneuse.h"

namespace morvalis {

// A source line to copy, and its copy in the log when the log holds one.
struct LigneACorriger {
  std::int64_t numero;
  std::optional<std::string_view> copie;  // lives as long as the log read
};

// The lines of the rows shown, filters applied, in the order of the source.
std::vector<LigneACorriger> LignesDesRangees(const ModeleVisionneuse& modele);

// The viewer's command, with its access letter, and its save dialog's title. UTF-8.
inline constexpr std::string_view kLibelleLignesRefusees = "Enregistrer les lignes &refusées...";
inline constexpr std::string_view kTitreLignesACorriger = "Enregistrer les lignes refusées";

// The save dialog: the source's kind as its one filter, the name NomProposeLignesACorriger.
DemandeFichierPoints DemandeLignesACorriger(const std::string& source, GenreFormat genre);

// The name the save dialog proposes: beside the source, "lot-a-corriger.ptp" for "lot.ptp".
std::string NomProposeLignesACorriger(const std::string& source);

struct ResultatLignesACorriger {
  enum class Issue {
    Ecrites,
    Aucune,            // no row to save
    SourceRefusee,     // see `refusSource`: what Open refuses, or a reading that failed
    SourceChangee,     // a line is no longer the one the log copied, or is gone
    CibleRefusee,      // see `refusCible`: what Save as refuses
    EcritureImpossible,
  };
  Issue issue = Issue::Ecrites;
  std::int64_t lignes = 0;  // written, for Ecrites
  std::int64_t ligne = 0;   // the line that differs, for SourceChangee
  std::optional<RefusSource> refusSource = std::nullopt;
  std::optional<RefusCible> refusCible = std::nullopt;
};

// Copies the lines, each ended by CR LF, to `cible` by the conversions' own safe save: a new
// file, or an earlier one replaced only once the new one is whole. The source is read first and
// every line is checked against the log's copy, so that nothing is written for a source that
// changed since its conversion; `cible` is never the source or its log.
ResultatLignesACorriger EnregistrerLignesACorriger(SystemeFichiers& systeme,
                                                   const std::string& source,
                                                   const std::string& journal,
                                                   const std::string& cible,
                                                   std::vector<LigneACorriger> lignes);

// What the viewer says once the file is written, or why it was not. UTF-8.
std::string MessageLignesACorriger(const ResultatLignesACorriger& resultat,
                                   const std::string& source, const std::string& cible);

}  // namespace morvalis
