// The option dialogs as the user meets them: their lists and their defaults, the keys, and their
// life (the buttons hide them with their choices, the close box unloads them).
#include "ui/win32/frmOptionsConversion.h"

#include <gtest/gtest.h>

#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

using test::FenetreDeTest;
using test::Elements;
using test::Selection;
using test::LettreAcces;
using test::Touche;

// The .ptv source saved as .ptp, whose dialog asks for the scale and the topic.
frmOptionsConversion& DialogueEchelleEtTheme(FenetreDeTest& f) {
  // Opening the source comes first, because saving it under the other extension is what brings up
  // the dialog returned here. The pointer is dereferenced unchecked, so a dialog that fails to
  // appear stops the test at this point.
  f.Ouvrir(f.Source("lot.ptv"), 1);
  f.EnregistrerSous(f.dossier.Chemin("lot.ptp"), 1);
  return *f.fenetre.Options(GenreFormat::Ptv);
}

TEST(frmOptionsConversion, ListsAndCaptionsOfTheTwoDialogs) {
  FenetreDeTest f;
  frmOptionsConversion& ptv = DialogueEchelleEtTheme(f);
  EXPECT_EQ(TexteDe(ptv.Poignee()), L"Convertir fichier de points Val en points Pr\u00E9c/Fiab");
  EXPECT_EQ(Elements(ptv.Liste(0)),
            (std::vector<std::wstring>{L"250", L"500", L"1000", L"2000", L"4000", L"5000"}));
  EXPECT_EQ(Elements(ptv.Liste(1)), (std::vector<std::wstring>{L"CS", L"OD"}));
  EXPECT_EQ(Selection(ptv.Liste(0)), 0);
  EXPECT_EQ(Selection(ptv.Liste(1)), 0);
  EXPECT_EQ(TexteDe(ptv.Controle(IDOK)), L"&Convertir");
  EXPECT_EQ(TexteDe(ptv.Controle(IDCANCEL)), L"&Abandonner");
  f.Ouvrir(f.Source("lot.pts"), 3);
  f.EnregistrerSous(f.dossier.Chemin("lot.ptv"), 1);
  frmOptionsConversion& pts = *f.fenetre.Options(GenreFormat::Pts);
  EXPECT_EQ(TexteDe(pts.Poignee()), L"Convertir fichier de points DC en points Val");
  EXPECT_EQ(Elements(pts.Liste(0)), (std::vector<std::wstring>{L"CS", L"OD"}));
  // The DC dialog has a single row, so no control answers to the second list's identifier.
  EXPECT_EQ(pts.Liste(1), nullptr);
}

TEST(frmOptionsConversion, TabGoesThroughTheListsThenTheButtonsFromTheFirstList) {
  FenetreDeTest f;
  frmOptionsConversion& options = DialogueEchelleEtTheme(f);
  // The first list appears again at the end so that the last Tab, sent from the Abandonner button,
  // proves that the order wraps round.
  const HWND ordre[] = {options.Liste(0), options.Liste(1), options.Controle(IDOK),
                        options.Controle(IDCANCEL), options.Liste(0)};
  EXPECT_EQ(test::Focus(options.Poignee()), ordre[0]);
  for (std::size_t i = 1; i < std::size(ordre); ++i) {
    // Each Tab is sent to the control expected to hold the focus, so four presses cover the five
    // entries.
    Touche(options.Poignee(), ordre[i - 1], VK_TAB);
    EXPECT_EQ(test::Focus(options.Poignee()), ordre[i]) << i;
  }
}

TEST(frmOptionsConversion, TheFocusComesBackToTheFirstListNotToTheButtonLastPressed) {
  FenetreDeTest f;
  frmOptionsConversion& options = DialogueEchelleEtTheme(f);
  // Putting the focus on the button first makes the test meaningful: a dialog that merely restored
  // its last focus would come back to Abandonner.
  SetFocus(options.Controle(IDCANCEL));
  SendMessageW(options.Controle(IDCANCEL), BM_CLICK, 0, 0);
  test::TraiterMessages();
  ASSERT_FALSE(options.Visible());
  // The same save is asked for again to show the hidden dialog a second time.
  f.EnregistrerSous(f.dossier.Chemin("lot.ptp"), 1);
  EXPECT_EQ(test::Focus(options.Poignee()), options.Liste(0));
}

TEST(frmOptionsConversion, EachLabelLeadsToItsListByItsAccessLetter) {
  FenetreDeTest f;
  frmOptionsConversion& options = DialogueEchelleEtTheme(f);
  // The second row comes first, so the focus has to move for each case and the first list cannot
  // pass merely by still holding its initial focus. The cases also mix a lower-case and an
  // upper-case letter.
  const struct {
    wchar_t lettre;
    HWND liste;
  } cas[] = {{L't', options.Liste(1)}, {L'E', options.Liste(0)}};
  for (const auto& [lettre, liste] : cas) {
    LettreAcces(options.Poignee(), options.Controle(IDOK), lettre);
    EXPECT_EQ(test::Focus(options.Poignee()), liste) << static_cast<char>(lettre);
  }
  // Position 0 means that the first label's access letter is its first character.
  EXPECT_EQ(TexteDe(options.Controle(frmOptionsConversion::kIdPremierLibelle)).find(L'&'), 0u);
}

TEST(frmOptionsConversion, TheAccessLetterOfAbandonnerAbandons) {
  FenetreDeTest f;
  frmOptionsConversion& options = DialogueEchelleEtTheme(f);
  LettreAcces(options.Poignee(), options.Liste(0), L'a');
  EXPECT_FALSE(options.Visible());
  // No report was recorded, so abandoning started no conversion that ended in one.
  EXPECT_TRUE(f.bilans.bilans.empty());
}

TEST(frmOptionsConversion, EscapeAbandonsAndKeepsTheChoicesForTheNextShowing) {
  FenetreDeTest f;
  frmOptionsConversion& options = DialogueEchelleEtTheme(f);
  // Five presses go from index 0 to index 5, the last of the six scales, and one press takes the
  // topic from 0 to 1. Neither is a default, so finding them later shows that the choices were
  // kept.
  for (int i = 0; i < 5; ++i) Touche(options.Poignee(), options.Liste(0), VK_DOWN);
  Touche(options.Poignee(), options.Liste(1), VK_DOWN);
  Touche(options.Poignee(), options.Liste(1), VK_ESCAPE);
  EXPECT_FALSE(options.Visible());
  EXPECT_TRUE(f.bilans.bilans.empty());
  EXPECT_TRUE(f.etat.boites.boites.empty());
  f.EnregistrerSous(f.dossier.Chemin("lot.ptp"), 1);
  // The same address shows that the hidden dialog was reused rather than built anew, which is why
  // its lists can still be read through the old reference.
  ASSERT_EQ(f.fenetre.Options(GenreFormat::Ptv), &options);
  EXPECT_TRUE(options.Visible());
  EXPECT_EQ(Selection(options.Liste(0)), 5);
  EXPECT_EQ(Selection(options.Liste(1)), 1);
}

TEST(frmOptionsConversion, TheCloseBoxUnloadsTheDialogTheNextShowingStartsFromTheDefaults) {
  FenetreDeTest f;
  frmOptionsConversion& options = DialogueEchelleEtTheme(f);
  // This moves the scale off its default, so that reading index 0 at the end can only come from a
  // fresh start.
  Touche(options.Poignee(), options.Liste(0), VK_DOWN);
  SendMessageW(options.Poignee(), WM_CLOSE, 0, 0);
  // The unloading waits until the close message has been handled, so pending messages are run
  // before checking for it. From here on `options` refers to an unloaded dialog, and the test asks
  // the main window for the new one instead.
  test::TraiterMessages();
  EXPECT_EQ(f.fenetre.Options(GenreFormat::Ptv), nullptr);
  f.EnregistrerSous(f.dossier.Chemin("lot.ptp"), 1);
  ASSERT_NE(f.fenetre.Options(GenreFormat::Ptv), nullptr);
  EXPECT_EQ(Selection(f.fenetre.Options(GenreFormat::Ptv)->Liste(0)), 0);
}

}  // namespace
}  // namespace morvalis::win32
