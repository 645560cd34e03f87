/*
 * Finds the source kind of a file from its extension alone, without opening it.
 */
#include "ui/logique/GenreSelonNom.h"

#include "conversion/TableConversions.h"
#include "io/NomsSysteme.h"
#include "io/Windows1252.h"

namespace morvalis {

std::optional<GenreFormat> GenreSourceSelonNom(const std::string& nom) {
  // Taking filename() first keeps a dot in a folder's name from counting. Upper-casing both sides
  // makes ".ptv" and ".PTV" equal.
  const std::string extension =
      MajusculesWindows1252(NomSysteme(CheminSysteme(nom).filename().extension()));
  for (const GenreFormat genre :
       {GenreFormat::Ptv, GenreFormat::Ptp, GenreFormat::Pts, GenreFormat::Ptm}) {
    const DescripteurFormat& format = DescripteurDe(genre);
    // A known extension is not enough: the format must also be usable as a source.
    if (format.EstSource() && extension == MajusculesWindows1252(format.extension)) return genre;
  }
  return std::nullopt;
}

}  // namespace morvalis
