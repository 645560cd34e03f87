/*
 * Builds the menu bar and the accelerator table from the same MenusPrincipaux lists, so that an
 * item and its keys send the same WM_COMMAND identifier. IdentifiantDe adds a command's rank to a
 * base, and CommandeDe takes it off again when the message arrives. The item that opens a journal
 * is no Commande: it is added apart, to the menu after Ouvrir and to the table at the end, with
 * the identifier just below the base.
 */
#include "ui/win32/MenuMorvalis.h"

#include <vector>

#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

// Far from the identifiers of the controls.
constexpr int kPremiereCommande = 1000;

constexpr std::string_view kControle = "Ctrl+";
constexpr std::string_view kMajuscule = "Shift+";

// The accelerator of a key text: "Ctrl+Shift+S", "F1".
ACCEL Raccourci(std::string_view touches, int identifiant) {
  // With FVIRTKEY the key is a virtual key code, which for a letter is the code of its capital, so
  // the texts must name letters as capitals.
  ACCEL raccourci{FVIRTKEY, 0, static_cast<WORD>(identifiant)};
  // Each prefix is tried once, in this order: "Ctrl+Shift+S" loses both and leaves "S", while
  // "Shift+Ctrl+S" would keep its "Ctrl+" and give the key C.
  for (const auto& [prefixe, drapeau] : {std::pair{kControle, FCONTROL}, std::pair{kMajuscule, FSHIFT}})
    if (touches.starts_with(prefixe)) {
      raccourci.fVirt = static_cast<BYTE>(raccourci.fVirt | drapeau);
      touches.remove_prefix(prefixe.size());
    }
  // The length tells the letter F from a function key: "F" alone is the letter, "F1" gives VK_F1 +
  // 1 - 1.
  if (touches.size() > 1 && touches[0] == 'F')
    raccourci.key = static_cast<WORD>(VK_F1 + std::stoi(std::string(touches.substr(1))) - 1);
  else
    raccourci.key = static_cast<WORD>(touches.front());
  return raccourci;
}

}  // namespace

int IdentifiantDe(Commande commande) { return kPremiereCommande + static_cast<int>(commande); }

Commande CommandeDe(int identifiant) {
  const int rang = identifiant - kPremiereCommande;
  // Identifier 1000 gives rank 0 and the journal's 999 gives -1, both Aucune. A command ranked
  // after APropos would be turned into Aucune too, so this bound must follow the enumeration.
  return rang > 0 && rang <= static_cast<int>(Commande::APropos) ? static_cast<Commande>(rang)
                                                                  : Commande::Aucune;
}

int IdentifiantOuvrirJournal() { return kPremiereCommande - 1; }

namespace {

void AjouterElement(HMENU sousMenu, const ElementMenu& element, int identifiant) {
  std::wstring libelle = Large(element.libelle);
  if (!element.touches.empty()) libelle += L"\t" + TouchesAffichees(element.touches);
  AppendMenuW(sousMenu, MF_STRING, static_cast<UINT_PTR>(identifiant), libelle.c_str());
}

}  // namespace

std::wstring TouchesAffichees(std::string_view touches) {
  std::wstring texte = Large(touches);
  const std::size_t majuscule = texte.find(L"Shift+");
  if (majuscule != std::wstring::npos) texte.replace(majuscule, 6, L"Maj+");
  return texte;
}

HMENU CreerMenuMorvalis() {
  const HMENU barre = CreateMenu();
  for (const MenuDeBarre& menu : MenusPrincipaux()) {
    const HMENU sousMenu = CreatePopupMenu();
    for (const ElementMenu& element : menu.elements) {
      // In the menu lists, an element without a command stands for a separator.
      if (element.commande == Commande::Aucune) {
        AppendMenuW(sousMenu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      AjouterElement(sousMenu, element, IdentifiantDe(element.commande));
      if (element.commande == Commande::Ouvrir)
        AjouterElement(sousMenu, kElementOuvrirJournal, IdentifiantOuvrirJournal());
    }
    const bool aide = menu.libelle == MenusPrincipaux().back().libelle;
    // Once appended, the submenu belongs to the bar and is destroyed with it.
    AppendMenuW(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(sousMenu),
                Large(aide ? kLibelleAideAvecLettre : menu.libelle).c_str());
  }
  return barre;
}

HACCEL CreerRaccourcisMorvalis() {
  std::vector<ACCEL> raccourcis;
  for (const MenuDeBarre& menu : MenusPrincipaux())
    for (const ElementMenu& element : menu.elements)
      if (!element.touches.empty())
        raccourcis.push_back(Raccourci(element.touches, IdentifiantDe(element.commande)));
  raccourcis.push_back(Raccourci(kElementOuvrirJournal.touches, IdentifiantOuvrirJournal()));
  // The system copies the entries, so the vector may go; the caller destroys the table.
  return CreateAcceleratorTableW(raccourcis.data(), static_cast<int>(raccourcis.size()));
}

}  // namespace morvalis::win32
