/*
 * Keeps the main window's menu bar in constant tables, one per menu, which MenusPrincipaux hands
 * out as spans that stay valid for the whole run because the tables have static storage.
 */
#include "ui/logique/MenuPrincipal.h"

namespace morvalis {

namespace {

constexpr ElementMenu kFichier[] = {
    {"mnuOuvrir", "&Ouvrir...", Commande::Ouvrir, "Ctrl+O"},
    {"mnuFermer", "&Fermer", Commande::Fermer, "Ctrl+W"},
    {"barre1", "-", Commande::Aucune, {}},
    {"mnuEnregistrerSous", "&Enregistrer sous...", Commande::EnregistrerSous, "Ctrl+Shift+S"},
    {"barre2", "-", Commande::Aucune, {}},
    {"mnuMettreEnPage", "&Mise en page...", Commande::MettreEnPage, {}},
    {"mnuImprimer", "&Imprimer...", Commande::Imprimer, {}},
    {"barre3", "-", Commande::Aucune, {}},
    {"mnuQuitter", "&Quitter", Commande::Quitter, "Ctrl+Q"},
};

constexpr ElementMenu kAide[] = {
    {"mnuAPropos", "A &Propos de...", Commande::APropos, "F1"},
};

// The spans take their lengths from the arrays, so an item added above needs no count changed
// here.
constexpr MenuDeBarre kMenus[] = {{"mnuFichier", "&Fichier", kFichier}, {"Aide", "?", kAide}};

}  // namespace

std::span<const MenuDeBarre> MenusPrincipaux() { return kMenus; }

}  // namespace morvalis
