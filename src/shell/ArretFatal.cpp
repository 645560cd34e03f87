#include "shell/ArretFatal.h"

#include <cstdlib>

#include "io/Windows1252.h"
#include "shell/StdInOut.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kTitreErreurFatale{"Erreur fatale"};
constexpr TexteAnsi kPrefixeConsole{"ERREUR FATALE: "};
constexpr TexteAnsi kLeFichier{"Le fichier "};
constexpr TexteAnsi kNonOuvert{" ne peut pas être ouvert, l'application va s'arrêter"};
constexpr TexteAnsi kNonCree{" ne peut pas être créé, l'application va s'arrêter"};
constexpr TexteAnsi kNonLu{" ne peut pas être lu, l'application va s'arrêter"};
constexpr TexteAnsi kNonEcrit{" ne peut pas être écrit, l'application va s'arrêter"};

std::string_view FinDeMessage(ProblemeFichier probleme) {
  switch (probleme) {
    case ProblemeFichier::Ouverture: return kNonOuvert;
    case ProblemeFichier::Creation: return kNonCree;
    case ProblemeFichier::Lecture: return kNonLu;
    case ProblemeFichier::Ecriture: return kNonEcrit;
  }
  return kNonEcrit;
}

}  // namespace

void ArreterSurErreurFatale(EtatGlobal& etat, std::string_view message) {
  // The process ends without unwinding: the half-written target is dropped here.
  etat.FichierCible.Abandonner();
  if (etat.ModeInteractif) {
    etat.services.boite.Afficher(message, kTitreErreurFatale, true);
  } else {
    std::string ligne(kPrefixeConsole.Vue());
    ligne.append(message).append("\r\n");
    EcrireConsole(etat, ligne);
  }
  etat.services.fin.Terminer(1);
  // Terminer never returns; the compiler cannot see that through the virtual call.
  std::abort();
}

std::string MessageProblemeFichier(const std::string& nomSysteme, ProblemeFichier probleme) {
  std::string message(kLeFichier.Vue());
  message += TexteSystemeVersWindows1252(nomSysteme);
  message += FinDeMessage(probleme);
  return message;
}

void ArreterSurProblemeFichier(EtatGlobal& etat, const std::string& nomSysteme,
                               ProblemeFichier probleme) {
  ArreterSurErreurFatale(etat, MessageProblemeFichier(nomSysteme, probleme));
}

}  // namespace morvalis
