// What a save dialog decides before it closes on a name: a name in a folder that does not exist
// is refused (the conversion would stop the program on it), and a name whose point extension is
// not the one the selected filter writes is asked about (the filter, not the name, decides the
// format).
#pragma once

#include <string>

#include "ui/logique/ExistenceFichiers.h"
#include "ui/logique/FiltresPoints.h"

namespace morvalis {

enum class VerdictNomCible {
  Accepte,
  Refuse,      // `texte` says why, the dialog stays open
  AConfirmer,  // `texte` is the question; "Non" keeps the dialog open
};

struct ControleNomCible {
  VerdictNomCible verdict;
  std::string texte;  // UTF-8; empty when accepted
};

// `nom` is the system name the dialog would give, as an absolute path.
ControleNomCible ControlerNomCible(const std::string& nom, const PaireFiltre& filtre,
                                   ExistenceFichiers& existence);

}  // namespace morvalis
