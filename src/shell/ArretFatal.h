// The fatal stop: the one way a conversion ends early.
#pragma once

#include <string>
#include <string_view>

#include "state/DeclarationsGlobales.h"

namespace morvalis {

// Shows the message (a box titled "Erreur fatale" in window mode, "ERREUR FATALE: " and the
// message on standard output in batch mode) and ends the process with status 1.
[[noreturn]] void ArreterSurErreurFatale(EtatGlobal& etat, std::string_view message);

enum class ProblemeFichier { Ouverture, Creation, Lecture, Ecriture };

// "Le fichier " + name + " ne peut pas être ouvert|créé|lu|écrit, l'application va s'arrêter".
std::string MessageProblemeFichier(const std::string& nomSysteme, ProblemeFichier probleme);

[[noreturn]] void ArreterSurProblemeFichier(EtatGlobal& etat, const std::string& nomSysteme,
                                            ProblemeFichier probleme);

}  // namespace morvalis
