// The menu bar of the main window and its keys.
#pragma once

#include <windows.h>

namespace morvalis::win32 {

// The commands of the menu items, as WM_COMMAND carries them.
enum Commande : int {
  kOuvrir = 101,
  kFermer,
  kEnregistrerSous,
  kMettreEnPage,
  kImprimer,
  kQuitter,
  kAPropos,
};

// "Fichier" and "?", each item with its underlined letter and its keys; "Mise en page..." and
// "Imprimer..." disabled for good, "Fermer" and "Enregistrer sous..." until a source is open.
HMENU CreerMenuMorvalis();

// Ctrl+O, Ctrl+Shift+S, Ctrl+W, Ctrl+Q and F1. The system sends no command for a key whose
// item is disabled.
HACCEL CreerRaccourcisMorvalis();

}  // namespace morvalis::win32
