// The filters of the file dialogs and what follows from them: the kind of an opened source, the
// targets a source saves to, the name a save dialog proposes, and the question asked when the
// extension of a typed name is not the one the selected filter writes. Texts are UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "points/GenreFormat.h"

namespace morvalis {

// One pair of a dialog's filter: "Points avec valeur (*.ptv)" and "*.ptv".
struct PaireFiltre {
  std::string description;
  std::string motif;
  GenreFormat genre;
};

// The open dialog's pairs: the three sources, .ptv first.
std::vector<PaireFiltre> FiltresOuverture();
// The save dialog's pairs for a source of this kind: its targets, in the order of the
// conversion table.
std::vector<PaireFiltre> FiltresEnregistrement(GenreFormat source);
// The filter text of a dialog: "description|pattern" pairs joined by "|".
std::string TexteFiltre(const std::vector<PaireFiltre>& paires);

// The pair at a 1-based filter index; nothing outside the list.
std::optional<PaireFiltre> PaireDIndex(const std::vector<PaireFiltre>& paires, int indexFiltre);

// The extension a filter writes, with its dot: ".ptv" for "*.ptv".
std::string_view ExtensionDuFiltre(const PaireFiltre& paire);
// The source kind of a point extension given with its dot, in any case; nothing for a name
// that no source format reads.
std::optional<GenreFormat> GenreSourceDeLExtension(std::string_view extension);
// True for the extension, with its dot and in any case, of one of the four point formats.
bool EstExtensionDePoints(std::string_view extension);

// The last extension of a file name, with its dot; empty when the last component has none.
std::string_view ExtensionDuNom(std::string_view nom);
// The name a save dialog shows for the selected filter: a name ending with a point extension
// has it replaced by the filter's; any other name gets the filter's appended.
std::string NomSelonFiltre(std::string_view nom, const PaireFiltre& paire);

// The question asked before a name ending in `extensionTapee` (with its dot) is saved with a
// filter that writes another format; nothing when there is nothing to ask (the name's extension
// is the filter's, or is not a point extension).
std::optional<std::string> QuestionExtension(std::string_view extensionTapee,
                                             const PaireFiltre& paire);

}  // namespace morvalis
