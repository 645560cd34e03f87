// The program run from a shell under a chosen locale, where the system has locales.
#pragma once

#include "testing/Programme.h"

namespace morvalis::test {

Processus LancerProgrammeSousLocale(const DossierTemporaire& dossier, const std::string& locale,
                                    const std::string& arguments);

}  // namespace morvalis::test
