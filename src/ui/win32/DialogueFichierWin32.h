// The common Open and Save dialogs of the system. A save dialog proposes the requested name with
// the extension of the selected filter and follows the filter when it changes; a name in a
// folder that does not exist is refused there and the dialog stays open.
#pragma once

#include <string>
#include <string_view>

#include "ui/win32/ServicesWin32.h"

namespace morvalis::win32 {

class DialogueFichierWin32 final : public DialogueFichier {
 public:
  std::optional<FichierChoisi> Afficher(HWND parent, const DemandeFichier& demande) override;
};

// The extension, without its point, that the `index`th pair (1-based) of a filter text gives:
// "ptv" for "...|*.ptv"; empty when its pattern is not exactly "*.ext".
std::string ExtensionDuFiltre(std::string_view filtre, int index);

// `nom` with its extension replaced by `extension` (added when it has none).
std::wstring AvecExtension(const std::wstring& nom, const std::wstring& extension);

}  // namespace morvalis::win32
