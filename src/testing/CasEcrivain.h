// A table of field-writer cases: what each writes into its columns, and the message it logs when
// it fails.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "testing/EtatDeTest.h"

namespace morvalis::test {

struct CasEcrivain {
  std::function<bool(EtatGlobal&, char*)> ecrire;
  const char* texte;    // the text it writes, exactly as wide as its columns; "" when it fails
  const char* message;  // the counted write error it logs, empty when it succeeds
};

// Runs each case on a fresh state, into columns of its text's width on the heap (so that a write
// beyond them is caught by the sanitized build), and checks its answer, text, log and counter.
// A failing writer leaves no meaningful text: its line is refused.
template <std::size_t N>
void VerifierEcrivains(const CasEcrivain (&cas)[N]) {
  for (const auto& c : cas) {
    EtatAvecLog t;
    const bool attendu = *c.message == '\0';
    std::vector<char> colonnes(attendu ? std::strlen(c.texte) : 16, '?');
    EXPECT_EQ(c.ecrire(t.etat, colonnes.data()), attendu) << c.texte << c.message;
    if (attendu) {
      EXPECT_EQ(std::string(colonnes.begin(), colonnes.end()), c.texte);
    }
    EXPECT_EQ(t.LignesLogUtf8(), attendu ? std::vector<std::string>{}
                                         : std::vector<std::string>{
                                               std::string("ECRITURE: ligne 0: ") + c.message});
    EXPECT_EQ(t.etat.NbErreursEcriture, attendu ? 0 : 1);
  }
}

}  // namespace morvalis::test
