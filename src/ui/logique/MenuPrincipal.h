// The main window's menu bar as data: every item with its form name, its caption (the "&" before
// the access key), its standard keys, and whether it is a separator. Both front ends build their
// menus from it and ask the main window's logic which commands are usable.
#pragma once

#include <span>
#include <string_view>

namespace morvalis {

enum class Commande { Aucune, Ouvrir, OuvrirJournal, Fermer, EnregistrerSous, MettreEnPage,
                      Imprimer, Quitter, APropos };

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

inline constexpr std::string_view kTitreFenetrePrincipale =
    "Convertir fichier de points aux formats KX";
// The client area at 96 dots per inch.
inline constexpr int kLargeurFenetrePrincipale = 511;
inline constexpr int kHauteurFenetrePrincipale = 207;

}  // namespace morvalis
