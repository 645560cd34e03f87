#include "ui/win32/frmOptionsConversion.h"

namespace morvalis::win32 {

namespace {

constexpr ChoixListe kEchelles[] = {{L"250", 1},  {L"500", 2},  {L"1000", 3},
                                    {L"2000", 4}, {L"4000", 5}, {L"5000", 6}};
constexpr ChoixListe kThemes[] = {{L"CS", 2}, {L"OD", 3}};
constexpr wchar_t kLibelleTheme[] = L"Th\u00E8me pour Points de situation:";

constexpr LigneOptions kLignesPtValEnPtPrecFiab[] = {{L"Echelle du plan:", kEchelles},
                                                     {kLibelleTheme, kThemes}};
constexpr LigneOptions kLignesPtDCEnPtVal[] = {{kLibelleTheme, kThemes}};

constexpr int kHauteurLigne = 36;
constexpr int kLargeurBouton = 100;

}  // namespace

const DescriptionOptions kOptionsPtValEnPtPrecFiab{
    L"Convertir fichier de points Val en points Pr\u00E9c/Fiab", 457, 99,
    kLignesPtValEnPtPrecFiab};
const DescriptionOptions kOptionsPtDCEnPtVal{L"Convertir fichier de points DC en points Val", 430,
                                             96, kLignesPtDCEnPtVal};

frmOptionsConversion::frmOptionsConversion(
    HWND proprietaire, const DescriptionOptions& description,
    std::function<void(const std::vector<std::int32_t>&)> convertir,
    std::function<void()> decharger)
    : description_(description), convertir_(std::move(convertir)),
      decharger_(std::move(decharger)) {
  // Owned, the dialog has no entry in the task bar.
  Creer(description.titre, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, proprietaire,
        description.largeur, description.hauteur);
  const int xBoutons = description.largeur - kLargeurBouton - 12;
  // Created in the tab order: the buttons, then the lists.
  AjouterControle(L"BUTTON", L"Convertir", BS_PUSHBUTTON | WS_TABSTOP, IDOK,
                  {xBoutons, 12, kLargeurBouton, 26});
  AjouterControle(L"BUTTON", L"Abandonner", BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL,
                  {xBoutons, 44, kLargeurBouton, 26});
  const int largeurLibelle = 180;
  const int largeurListe = xBoutons - largeurLibelle - 24;
  for (std::size_t rang = 0; rang < description.lignes.size(); ++rang) {
    const LigneOptions& ligne = description.lignes[rang];
    const int y = 14 + static_cast<int>(rang) * kHauteurLigne;
    AjouterControle(L"STATIC", ligne.libelle, SS_LEFT, -1, {12, y + 3, largeurLibelle, 20});
    const HWND liste = AjouterControle(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP,
                                       kIdPremiereListe + static_cast<int>(rang),
                                       {12 + largeurLibelle, y, largeurListe, 200});
    for (const ChoixListe& choix : ligne.choix)
      SendMessageW(liste, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choix.texte));
    SendMessageW(liste, CB_SETCURSEL, 0, 0);
    codes_.push_back(ligne.choix.front().code);
  }
}

void frmOptionsConversion::Choisir(std::size_t rang) {
  const LRESULT choisi = SendMessageW(Liste(rang), CB_GETCURSEL, 0, 0);
  const auto choix = description_.lignes[rang].choix;
  if (choisi >= 0 && static_cast<std::size_t>(choisi) < choix.size())
    codes_[rang] = choix[static_cast<std::size_t>(choisi)].code;
}

LRESULT frmOptionsConversion::Traiter(UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SHOWWINDOW:
      if (w) SetFocus(Controle(IDOK));
      break;
    case WM_COMMAND: {
      const int identifiant = LOWORD(w);
      if (identifiant == IDOK) {
        Cacher();
        convertir_(codes_);
      } else if (identifiant == IDCANCEL) {
        Cacher();
      } else if (HIWORD(w) == CBN_SELCHANGE && identifiant >= kIdPremiereListe) {
        Choisir(static_cast<std::size_t>(identifiant - kIdPremiereListe));
      }
      return 0;
    }
    case WM_CLOSE:
      Cacher();
      decharger_();
      return 0;
    default:
      break;
  }
  return Fenetre::Traiter(message, w, l);
}

}  // namespace morvalis::win32
