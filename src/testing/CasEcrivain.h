// A table of field-writer cases: what each writes, and the message it logs when it fails.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "testing/EtatDeTest.h"

namespace morvalis::test {

struct CasEcrivain {
  std::function<bool(EtatGlobal&, std::string&)> ecrire;
  const char* texte;    // the text it leaves, from "avant" passed in
  const char* message;  // the counted write error it logs, empty when it succeeds
};

// Runs each case on a fresh state and checks its answer, text, log and counter.
template <std::size_t N>
void VerifierEcrivains(const CasEcrivain (&cas)[N]) {
  for (const auto& c : cas) {
    EtatAvecLog t;
    std::string texte = "avant";
    const bool attendu = *c.message == '\0';
    EXPECT_EQ(c.ecrire(t.etat, texte), attendu) << c.texte;
    EXPECT_EQ(texte, c.texte);
    EXPECT_EQ(t.LignesLogUtf8(), attendu ? std::vector<std::string>{}
                                         : std::vector<std::string>{
                                               std::string("ECRITURE: ligne 0: ") + c.message});
    EXPECT_EQ(t.etat.NbErreursEcriture, attendu ? 0 : 1);
  }
}

}  // namespace morvalis::test
