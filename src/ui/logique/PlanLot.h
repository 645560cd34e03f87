// Several sources converted one after another with one set of options: which target each gets,
// and what refuses the batch before anything is written.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "io/SystemeFichiers.h"
#include "points/GenreFormat.h"
#include "state/DeclarationsGlobales.h"
#include "ui/logique/GardeFousCible.h"
#include "ui/logique/GardeFousSource.h"

namespace morvalis {

// System file names.
struct FichierDuLot {
  std::string source;
  std::string cible;    // in the target folder, the source's name with the format's extension
  std::string journal;  // beside the source, as for one file
};

struct PlanLot {
  GenreFormat genreSource;
  GenreFormat genreCible;
  std::vector<FichierDuLot> fichiers;  // in the order given
};

enum class MotifRefusLot {
  AucuneSource,
  SansGenre,          // `nom`'s extension names no source kind
  GenresMelanges,     // `nom` is of another kind than the first source: one set of options
                      // and one target format cannot serve both
  ConversionInconnue, // the sources' kind does not convert to the format asked
  CibleEnDouble,      // two sources would have the same target, `nom`
  CibleEstUneSource,  // `nom`, a target, is one of the batch's sources or their logs
};

// A refusal of the batch as a whole, or of one of its sources or targets as Open and Save as
// refuse one; `nom` is the file it is about.
struct RefusLot {
  std::variant<MotifRefusLot, MotifRefusSource, MotifRefusCible> motif;
  std::string nom;
  bool operator==(const RefusLot&) const = default;
};

// The one kind of the sources, told by their extensions, which gives the save dialog its
// filters (FiltresEnregistrement); refused for no source, a file of no source kind or mixed
// kinds, so that Open and a drop can refuse them before Save as is asked.
std::variant<GenreFormat, RefusLot> GenreDuLot(const std::vector<std::string>& sources);

// Checks every source as Open does and every target as Save as does, then the batch as a whole
// (one kind, distinct targets, none of them a source or a log, by what the system resolves the
// names to). Nothing is written.
std::variant<PlanLot, RefusLot> PlanifierLot(SystemeFichiers& systeme,
                                             const std::vector<std::string>& sources,
                                             const std::string& dossierCible,
                                             GenreFormat genreCible);

// What the save dialog says, staying open. UTF-8.
std::string MessageRefusLot(const RefusLot& refus);

// Gives the state the names of one file of the batch, as Open and Save as would, before its run.
void PreparerFichierDuLot(EtatGlobal& etat, const FichierDuLot& fichier);

}  // namespace morvalis
