// The keys of the main window, read back from the table the menus' texts give.
#include "ui/win32/MenuMorvalis.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvalis::win32 {
namespace {

// Entries are looked up by identifier, so their order in the table is free. The count is compared
// as well: a key added to the menus without a row here fails the test.
TEST(MenuMorvalis, EachItemsKeysGiveItsAccelerator) {
  const HACCEL table = CreerRaccourcisMorvalis();
  // Without a buffer the call only returns the number of entries, which sizes the vector for the
  // second call.
  std::vector<ACCEL> raccourcis(static_cast<std::size_t>(CopyAcceleratorTableW(table, nullptr, 0)));
  CopyAcceleratorTableW(table, raccourcis.data(), static_cast<int>(raccourcis.size()));
  // The checks read the copy, so the table can go before one of them stops the test.
  DestroyAcceleratorTable(table);
  const struct {
    int identifiant;
    BYTE modificateurs;
    WORD touche;
  } attendus[] = {{IdentifiantDe(Commande::Ouvrir), FCONTROL, 'O'},
                  {IdentifiantOuvrirJournal(), FCONTROL | FSHIFT, 'O'},
                  {IdentifiantDe(Commande::Fermer), FCONTROL, 'W'},
                  {IdentifiantDe(Commande::EnregistrerSous), FCONTROL | FSHIFT, 'S'},
                  {IdentifiantDe(Commande::Quitter), FCONTROL, 'Q'},
                  {IdentifiantDe(Commande::APropos), 0, VK_F1}};
  ASSERT_EQ(raccourcis.size(), std::size(attendus));
  for (const auto& attendu : attendus) {
    const auto trouve = std::find_if(raccourcis.begin(), raccourcis.end(), [&](const ACCEL& a) {
      return a.cmd == attendu.identifiant;
    });
    // Fatal, because the next lines read through the iterator.
    ASSERT_NE(trouve, raccourcis.end()) << attendu.identifiant;
    // FNOINVERT has no part in which keys match, so it is masked out.
    EXPECT_EQ(trouve->fVirt & ~FNOINVERT, FVIRTKEY | attendu.modificateurs);
    EXPECT_EQ(trouve->key, attendu.touche);
  }
}

// Only "Shift+" is renamed; a text without it comes back as it was.
TEST(MenuMorvalis, KeysShownAsAFrenchSystemNamesThem) {
  EXPECT_EQ(TouchesAffichees("Ctrl+Shift+S"), L"Ctrl+Maj+S");
  EXPECT_EQ(TouchesAffichees("F1"), L"F1");
}

}  // namespace
}  // namespace morvalis::win32
