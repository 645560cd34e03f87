// The progress window as the user meets it: Annuler with its access letter, which stops the run.
#include "ui/win32/SuiviWin32.h"

#include <gtest/gtest.h>

#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

TEST(SuiviWin32, TheAccessLetterOfAnnulerAsksTheStop) {
  int arrets = 0;
  SuiviWin32 suivi(nullptr, [&arrets] { ++arrets; });
  EXPECT_EQ(TexteDe(suivi.Controle(IDCANCEL)), L"&Annuler");
  test::LettreAcces(suivi.Poignee(), suivi.Controle(IDCANCEL), L'a');
  EXPECT_EQ(arrets, 1);
}

}  // namespace
}  // namespace morvalis::win32
