#include "ui/win32/MenuMorvalis.h"

#include <iterator>

namespace morvalis::win32 {

namespace {

struct Element {
  const wchar_t* texte;  // nullptr for a separator
  int commande;
  bool actif;
};

constexpr Element kFichier[] = {
    {L"&Ouvrir...\tCtrl+O", kOuvrir, true},
    {L"&Fermer\tCtrl+W", kFermer, false},
    {nullptr, 0, false},
    {L"&Enregistrer sous...\tCtrl+Maj+S", kEnregistrerSous, false},
    {nullptr, 0, false},
    {L"&Mise en page...", kMettreEnPage, false},
    {L"&Imprimer...", kImprimer, false},
    {nullptr, 0, false},
    {L"&Quitter\tCtrl+Q", kQuitter, true},
};
constexpr Element kAide[] = {{L"A &Propos de...\tF1", kAPropos, true}};

HMENU SousMenu(const Element* debut, const Element* fin) {
  const HMENU menu = CreatePopupMenu();
  for (const Element* e = debut; e != fin; ++e) {
    if (e->texte == nullptr)
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    else
      AppendMenuW(menu, MF_STRING | (e->actif ? MF_ENABLED : MF_GRAYED),
                  static_cast<UINT_PTR>(e->commande), e->texte);
  }
  return menu;
}

constexpr ACCEL kRaccourcis[] = {
    {FVIRTKEY | FCONTROL, 'O', kOuvrir},
    {FVIRTKEY | FCONTROL | FSHIFT, 'S', kEnregistrerSous},
    {FVIRTKEY | FCONTROL, 'W', kFermer},
    {FVIRTKEY | FCONTROL, 'Q', kQuitter},
    {FVIRTKEY, VK_F1, kAPropos},
};

}  // namespace

HMENU CreerMenuMorvalis() {
  const HMENU barre = CreateMenu();
  AppendMenuW(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(SousMenu(std::begin(kFichier),
                                                                  std::end(kFichier))),
              L"&Fichier");
  AppendMenuW(barre, MF_POPUP,
              reinterpret_cast<UINT_PTR>(SousMenu(std::begin(kAide), std::end(kAide))), L"?");
  return barre;
}

HACCEL CreerRaccourcisMorvalis() {
  ACCEL raccourcis[std::size(kRaccourcis)];
  std::copy(std::begin(kRaccourcis), std::end(kRaccourcis), raccourcis);
  return CreateAcceleratorTableW(raccourcis, static_cast<int>(std::size(raccourcis)));
}

}  // namespace morvalis::win32
