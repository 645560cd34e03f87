// Message boxes of window mode, modal over the window that is active when they show, with the
// program's icon (the error icon for a fatal stop).
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "state/Services.h"

namespace morvalis::win32 {

class BoiteMessageWin32 final : public BoiteMessage {
 public:
  void Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) override;
};

// A question with Oui and Non; true for Oui.
bool PoserQuestion(HWND proprietaire, const std::wstring& titre, const std::wstring& question);

}  // namespace morvalis::win32
