/*
 * Turns what the user selected or dropped into a flat list of source names, listing each folder
 * one level deep and keeping the files whose extension names a source kind.
 */
#include "ui/logique/SourcesDuLot.h"

#include <algorithm>
#include <filesystem>

#include "io/NomsSysteme.h"
#include "ui/logique/FiltresPoints.h"

namespace morvalis {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> SourcesDuDossier(const std::string& dossier) {
  std::error_code erreur;
  fs::directory_iterator entrees(CheminSysteme(dossier), erreur);
  if (erreur) return std::nullopt;
  std::vector<std::string> sources;
  for (; entrees != fs::directory_iterator(); entrees.increment(erreur)) {
    if (erreur) return std::nullopt;
    // A folder named like a point file (dossier.ptp) is no source.
    std::error_code genre;
    // An entry whose type cannot be read counts as not regular and is passed over.
    if (!entrees->is_regular_file(genre)) continue;
    std::string nom = NomSysteme(entrees->path());
    if (GenreSourceDeLExtension(ExtensionDuNom(nom))) sources.push_back(std::move(nom));
  }
  // The system lists entries in no set order.
  std::sort(sources.begin(), sources.end());
  return sources;
}

std::vector<std::string> DeplierSources(const std::vector<std::string>& noms) {
  std::vector<std::string> sources;
  for (const std::string& nom : noms) {
    std::error_code erreur;
    // A missing name is no directory, so it stays in the list; an empty folder adds nothing.
    const auto contenu =
        fs::is_directory(CheminSysteme(nom), erreur) ? SourcesDuDossier(nom) : std::nullopt;
    if (contenu) sources.insert(sources.end(), contenu->begin(), contenu->end());
    else sources.push_back(nom);
  }
  return sources;
}

}  // namespace morvalis
