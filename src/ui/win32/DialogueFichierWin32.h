// The common Open and Save dialogs of the system. A save dialog proposes the requested name with
// the extension of the selected filter and follows the filter when it changes; before it closes
// on a name, a folder that does not exist and what the guard refuses are refused, and a point
// extension that the filter does not write is asked about, the dialog staying open.
#pragma once

#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class DialogueFichierWin32 final : public DialogueFichier {
 public:
  explicit DialogueFichierWin32(ExistenceFichiers& existence) : existence_(existence) {}
  std::optional<FichierChoisi> Afficher(HWND parent, const DemandeFichierPoints& demande,
                                        const GardeNom& garde) override;

 private:
  ExistenceFichiers& existence_;
};

}  // namespace morvalis::win32
