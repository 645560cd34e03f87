// The menu bar of the main window and its keys, made from the logic's menus.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/logique/MenuPrincipal.h"

namespace morvalis::win32 {

// The identifier that WM_COMMAND carries for a command, and back.
int IdentifiantDe(Commande commande);
Commande CommandeDe(int identifiant);

// The identifier of "Ouvrir un journal...", which is no command of the main window's logic.
int IdentifiantOuvrirJournal();

// "Fichier" and "?", each item with its underlined letter and its keys, every item enabled.
HMENU CreerMenuMorvalis();

// The keys of the items, as the menu shows them on a French system: "Ctrl+Maj+S".
std::wstring TouchesAffichees(std::string_view touches);

// The keys of the items. The system sends no command for a key whose item is disabled.
HACCEL CreerRaccourcisMorvalis();

}  // namespace morvalis::win32
