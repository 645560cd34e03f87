// The common Open and Save dialogs of the system, and the kind question after Open. The open
// dialog takes several files. A save dialog proposes the requested name with the extension of
// the selected filter and follows the filter when it changes; before it closes on a name, what
// the caller's check refuses is refused and what it asks is asked, the dialog staying open.
#pragma once

#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class DialogueFichierWin32 final : public DialogueFichier {
 public:
  std::optional<FichiersChoisis> Ouvrir(HWND parent, const DemandeFichierPoints& demande) override;
  std::optional<FichierChoisi> Enregistrer(HWND parent, const DemandeFichierPoints& demande,
                                           const ControleNom& controle) override;
  std::optional<GenreFormat> DemanderGenre(HWND parent, const std::string& titre,
                                           const QuestionGenreSource& question) override;
};

}  // namespace morvalis::win32
