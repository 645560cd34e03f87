// The main window's menu bar as data: every item with its form name, its caption (the "&" before
// the access key), its standard keys, and whether it is a separator. Both front ends build their
// menus from it and ask the main window's logic which commands are usable.
#pragma once

#include <span>
#include <string_view>

namespace morvalis {

enum class Commande { Aucune, Ouvrir, Fermer, EnregistrerSous, MettreEnPage, Imprimer, Quitter,
                      APropos };

struct ElementMenu {
  std::string_view nom;
  std::string_view libelle;  // UTF-8; "-" for a separator
  Commande commande;         // Aucune for a separator
  std::string_view touches;  // "Ctrl+O", "Ctrl+Shift+S", "F1"...; empty for none
};

struct MenuDeBarre {
  std::string_view nom;
  std::string_view libelle;
  std::span<const ElementMenu> elements;
};

// "Fichier" then "?", in this order.
std::span<const MenuDeBarre> MenusPrincipaux();

// Under "Ouvrir..." in the Fichier menu, always usable: an earlier run's log in the viewer. Kept
// apart from the menus above, whose items every front end decides, until the Win32 one shows it.
inline constexpr ElementMenu kElementOuvrirJournal{"mnuOuvrirJournal", "Ouvrir un &journal...",
                                                   Commande::Aucune, "Ctrl+Shift+O"};
// The ? menu's caption with its access letter.
inline constexpr std::string_view kLibelleAideAvecLettre = "&?";

inline constexpr std::string_view kTitreFenetrePrincipale =
    "Convertir fichier de points aux formats KX";
// The client area at 96 dots per inch.
inline constexpr int kLargeurFenetrePrincipale = 511;
inline constexpr int kHauteurFenetrePrincipale = 207;

}  // namespace morvalis
