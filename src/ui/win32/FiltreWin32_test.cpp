/*
 * Checks that FiltreCommun turns each bar into a zero character and closes the list with two
 * zeros, for one pair and for two.
 */
#include "ui/win32/FiltreWin32.h"

#include <gtest/gtest.h>

namespace morvalis::win32 {
namespace {

using namespace std::string_literals;

TEST(FiltreCommun, PairsEndedByZerosAndTheListByTwo) {
  // The s suffix keeps the whole length; a plain literal would end at its first zero.
  const struct {
    const char* filtre;
    std::wstring attendu;
  } cas[] = {
      {"Points avec valeur (*.ptv)|*.ptv",
       L"Points avec valeur (*.ptv)\0*.ptv\0\0"s},
      {"Points avec pr\xC3\xA9" "cision (*.ptp)|*.ptp|Points au format TQ27 (*.ptm)|*.ptm",
       L"Points avec pr\u00E9cision (*.ptp)\0*.ptp\0Points au format TQ27 (*.ptm)\0*.ptm\0\0"s},
  };
  for (const auto& c : cas) EXPECT_EQ(FiltreCommun(c.filtre), c.attendu) << c.filtre;
}

}  // namespace
}  // namespace morvalis::win32
