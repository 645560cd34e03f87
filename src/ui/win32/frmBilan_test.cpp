// The statistics box with the paths of a day's work: long ones shortened in the middle to the
// box, whole once focused to be selected; short ones whole; an access letter on each button.
#include "ui/win32/frmBilan.h"

#include <gtest/gtest.h>

#include <cwctype>

#include "ui/win32/FenetresDeTest.h"
#include "ui/win32/TexteWin32.h"

namespace morvalis::win32 {
namespace {

// A single character, not three dots, so a search for it cannot match the dots of a file name.
constexpr wchar_t kEllipse = L'\u2026';

// Only the first of the four statistics has text. The folder is given in UTF-8 without a final
// backslash, as both names add their own.
BilanAvecFichiers Bilan(const std::string& dossier) {
  return {{"36 ligne(s) lues dans le fichier source", "", "", ""},
          dossier + "\\lot.ptv", dossier + "\\lot.ptp.log"};
}

TEST(frmBilan, ALongPathIsShortenedInTheMiddleAndWholeOnceFocused) {
  // The accented letter is written as its two UTF-8 bytes. In the loop below the "e" after them is
  // a literal of its own, or the compiler would read it as one more digit of the \xA9 escape.
  std::string dossier = "C:\\Relev\xC3\xA9s";
  while (dossier.size() < 200) dossier += "\\Dossier du lot de l'ann\xC3\xA9" "e";
  const BilanAvecFichiers bilan = Bilan(dossier);
  frmBilan boite(nullptr, bilan);
  const struct {
    int identifiant;
    std::wstring entier;
    std::wstring fin;
  } cas[] = {{frmBilan::kIdCible, L"Fichier cible : " + Large(bilan.nomCible), L"\\lot.ptv"},
             {frmBilan::kIdJournal, L"Journal : " + Large(bilan.nomJournal), L"\\lot.ptp.log"}};
  for (const auto& c : cas) {
    const HWND zone = boite.Controle(c.identifiant);
    const std::wstring court = TexteDe(zone);
    EXPECT_NE(court.find(kEllipse), std::wstring::npos) << c.identifiant;
    EXPECT_LT(court.size(), c.entier.size());
    // Twelve characters reach "Journal : C:" for the log, its label and drive, and stay inside the
    // label "Fichier cible" for the target.
    EXPECT_EQ(court.substr(0, 12), c.entier.substr(0, 12));
    EXPECT_TRUE(court.ends_with(c.fin)) << c.identifiant;
    SetFocus(zone);
    test::TraiterMessages();
    EXPECT_EQ(TexteDe(zone), c.entier);
    // Moving the focus to another control must bring back the very text seen before, not merely
    // some shortened one.
    SetFocus(boite.Controle(IDOK));
    test::TraiterMessages();
    EXPECT_EQ(TexteDe(zone), court);
  }
}

TEST(frmBilan, AShortPathIsWholeAndEachButtonHasItsAccessLetter) {
  const BilanAvecFichiers bilan = Bilan("C:\\lots");
  frmBilan boite(nullptr, bilan);
  EXPECT_EQ(TexteDe(boite.Controle(frmBilan::kIdCible)), L"Fichier cible : C:\\lots\\lot.ptv");
  const std::wstring voir = TexteDe(boite.Controle(frmBilan::kIdVoirJournal));
  const std::wstring ok = TexteDe(boite.Controle(IDOK));
  // Without these two checks a missing '&' would go unnoticed: npos + 1 wraps to 0, and the first
  // letters would be compared instead.
  ASSERT_NE(voir.find(L'&'), std::wstring::npos);
  ASSERT_NE(ok.find(L'&'), std::wstring::npos);
  // Access letters ignore case, so both are lowered before they are compared.
  EXPECT_NE(towlower(voir[voir.find(L'&') + 1]), towlower(ok[ok.find(L'&') + 1]));
}

}  // namespace
}  // namespace morvalis::win32
