/*
 * Builds a conversion dialog from the description and keyboard plan its logic supplies, then
 * carries the user's actions back to that logic. The constructor creates the controls once, and
 * control identifiers tie each list to its row in the description. Commands change the logic
 * first, and Actualiser then brings the window's visibility into line with it. The close box takes
 * another path: it hides the window directly and asks the owner to unload it.
 */
#include "ui/win32/frmOptionsConversion.h"

#include <algorithm>

#include "ui/logique/ClavierOptions.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {

namespace {

constexpr int kHauteurLigne = 36;
constexpr int kLargeurBouton = 100;
constexpr int kLargeurLibelle = 200;

}  // namespace

frmOptionsConversion::frmOptionsConversion(HWND proprietaire, DialogueOptions& logique,
                                           std::function<void(const ConversionDemandee&)> convertir,
                                           std::function<void()> decharger)
    : logique_(logique), convertir_(std::move(convertir)), decharger_(std::move(decharger)) {
  const DescriptionOptions& description = logique.Description();
  const ClavierOptions clavier = ClavierDe(description);
  // Each name passed here must be present in clavier.libelles, since the search result is
  // dereferenced without comparing it with the end.
  const auto libelle = [&clavier](std::string_view nom) {
    return Large(std::ranges::find(clavier.libelles, nom, &LibelleClavier::nom)->libelle);
  };
  // Owned, the dialog has no entry in the task bar.
  Creer(Large(description.titre), WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
        proprietaire, description.largeur, description.hauteur);
  // With a width of 500, the buttons start at 388 and the lists are 164 wide, running from 212 to
  // 376, which leaves 12 before the buttons.
  const int xBoutons = description.largeur - kLargeurBouton - 12;
  const int largeurListe = xBoutons - kLargeurLibelle - 24;
  // Created in the tab order, each label just before its list, where its letter leads.
  int yBouton = 12;
  for (const std::string_view nom : clavier.tabulation) {
    // A name in the tab order that matches no row's list is a button: the default one gets IDOK,
    // any other IDCANCEL.
    const auto rangee = std::ranges::find(description.lignes, nom, &LigneOptions::nomListe);
    if (rangee == description.lignes.end()) {
      const bool convertir = nom == clavier.parDefaut;
      AjouterControle(L"BUTTON", libelle(nom),
                      (convertir ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP,
                      convertir ? IDOK : IDCANCEL, {xBoutons, yBouton, kLargeurBouton, 26});
      yBouton += 32;
      continue;
    }
    // The rank is the row's place in the description, not in the tab order, so position and
    // identifiers hold even if tabulation visits the rows differently. Rank 1 gives y = 50, label
    // 322 and list 302.
    const auto rang = static_cast<int>(rangee - description.lignes.begin());
    const int y = 14 + rang * kHauteurLigne;
    AjouterControle(L"STATIC", libelle(rangee->nomLibelle), SS_LEFT, kIdPremierLibelle + rang,
                    {12, y + 3, kLargeurLibelle, 20});
    // For a drop-down list the height of 200 includes the opened part, not just the closed field.
    const HWND liste = AjouterControle(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                                       kIdPremiereListe + rang,
                                       {12 + kLargeurLibelle, y, largeurListe, 200});
    for (const ChoixListe& choix : rangee->choix)
      SendMessageW(liste, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Large(choix.texte).c_str()));
    // The style has no CBS_SORT, so list indexes match the order of the choices. CB_SETCURSEL
    // sends no CBN_SELCHANGE, so this does not come back through Traiter.
    SendMessageW(liste, CB_SETCURSEL, logique.Selection(static_cast<std::size_t>(rang)), 0);
    if (nom == clavier.premierFocus) premierFocus_ = liste;
  }
}

void frmOptionsConversion::Actualiser() {
  // When window and logic already agree, nothing happens, so a repeated call does not pull the
  // focus back to the first list.
  if (logique_.EstMontre() == Visible()) return;
  if (!logique_.EstMontre()) return Cacher();
  Montrer();
  Focaliser(premierFocus_);
}

LRESULT frmOptionsConversion::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_COMMAND: {
      const int identifiant = LOWORD(w);
      const auto lignes = static_cast<int>(logique_.Description().lignes.size());
      if (identifiant == IDOK) {
        // The request is taken before the dialog hides, and the callback runs last, once the
        // window matches the logic's new state.
        const ConversionDemandee demande = logique_.Convertir();
        Actualiser();
        convertir_(demande);
      } else if (identifiant == IDCANCEL) {
        logique_.Abandonner();
        Actualiser();
      } else if (HIWORD(w) == CBN_SELCHANGE && identifiant >= kIdPremiereListe &&
                 identifiant < kIdPremiereListe + lignes) {
        const auto ligne = static_cast<std::size_t>(identifiant - kIdPremiereListe);
        const LRESULT rang = SendMessageW(Liste(ligne), CB_GETCURSEL, 0, 0);
        // CB_GETCURSEL gives CB_ERR, which is -1, when nothing is selected; the logic then keeps
        // its previous choice.
        if (rang >= 0) logique_.Choisir(ligne, static_cast<std::size_t>(rang));
      }
      return 0;
    }
    case WM_CLOSE:
      // The message stops here instead of reaching the default handling, which would destroy the
      // window at once.
      Cacher();
      decharger_();
      return 0;
    default:
      return Fenetre::Traiter(message, w, l);
  }
}

}  // namespace morvalis::win32
