// The statistics box at the end of a run: what it says, and its buttons.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/UtilitairesLog.h"

namespace morvalis {

// The statistics of a completed run, and where its files are (system file names).
struct BilanAvecFichiers {
  BilanConversion lignes;
  std::string nomCible;
  std::string nomJournal;
};

// A statistics line for the eye: its leading count, which each front end groups the way of the
// user's language, then the rest of the line (UTF-8).
struct LigneBilan {
  std::optional<std::int64_t> nombre;
  std::string suite;
};

struct ContenuBilan {
  std::string titre;  // the program's title
  std::vector<LigneBilan> lignes;
  std::string cible;    // "Fichier cible : " and the name
  std::string journal;  // "Journal : " and the name
};

inline constexpr std::string_view kLibelleOK = "OK";
inline constexpr std::string_view kLibelleVoirJournal = "Voir le journal";

// `ligne` is a Windows-1252 statistics line as the log holds it.
LigneBilan LireLigneBilan(std::string_view ligne);
ContenuBilan ContenuDuBilan(const BilanAvecFichiers& bilan);

}  // namespace morvalis
