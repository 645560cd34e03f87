/*
 * Builds the values that tell why a run stopped: fixed Windows-1252 fragments are joined with the
 * file name, line number or limit of the case, then returned with a cause and an exit status.
 * Nothing here ends the program or writes the log; that is left to whoever receives the value.
 * File names come in as the system's bytes and are converted before joining, so that a message
 * stays in one encoding.
 */
#include "state/ArretConversion.h"

#include "io/Windows1252.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kPrefixeFatal{"ERREUR FATALE: "};
// The joins add no separator, so each fragment carries the spaces around the name or number it
// meets.
constexpr TexteAnsi kLeFichier{"Le fichier "};
constexpr TexteAnsi kNonOuvert{" ne peut pas être ouvert, l'application va s'arrêter"};
constexpr TexteAnsi kNonCree{" ne peut pas être créé, l'application va s'arrêter"};
constexpr TexteAnsi kNonLu{" ne peut pas être lu, l'application va s'arrêter"};
constexpr TexteAnsi kNonEcrit{" ne peut pas être écrit, l'application va s'arrêter"};
constexpr TexteAnsi kLaLigne{"La ligne "};
constexpr TexteAnsi kDuFichier{" du fichier "};
constexpr TexteAnsi kDepasse{" dépasse "};
constexpr TexteAnsi kCaracteres{" caractères, l'application va s'arrêter"};
constexpr TexteAnsi kInterrompue{"La conversion a été interrompue"};
constexpr TexteAnsi kParUtilisateur{" par l'utilisateur"};
constexpr TexteAnsi kCibleLivree{" (le fichier cible "};
constexpr TexteAnsi kEstLeNouveau{" est déjà le nouveau fichier, complet)"};

// The exit status of a process that a signal asked to end, as shells report it.
constexpr int kStatutSignal = 128;

std::string_view FinDeMessage(ProblemeFichier probleme) {
  switch (probleme) {
    case ProblemeFichier::Ouverture: return kNonOuvert;
    case ProblemeFichier::Creation: return kNonCree;
    case ProblemeFichier::Lecture: return kNonLu;
    case ProblemeFichier::Ecriture: return kNonEcrit;
  }
  // Reached only by a value outside the four enumerators; the function must still return a text.
  return kNonEcrit;
}

}  // namespace

std::string ArretConversion::LigneJournal() const {
  return EstFatal() ? kPrefixeFatal.Texte() + message : message;
}

ArretConversion ArretSurProblemeFichier(const std::string& nomSysteme, ProblemeFichier probleme) {
  std::string message = kLeFichier.Texte();
  message += TexteSystemeVersWindows1252(nomSysteme);
  message += FinDeMessage(probleme);
  return {ArretConversion::Cause::ErreurFatale, message, 1};
}

ArretConversion ArretSurLigneTropLongue(std::int64_t ligne, const std::string& nomSysteme,
                                        std::size_t limite) {
  std::string message = kLaLigne.Texte() + std::to_string(ligne) + kDuFichier.Texte();
  message += TexteSystemeVersWindows1252(nomSysteme);
  message += kDepasse.Texte() + std::to_string(limite) + kCaracteres.Texte();
  return {ArretConversion::Cause::ErreurFatale, message, 1};
}

// Signal 15 gives 128 + 15 = 143, and signal 0 gives 1.
ArretConversion ArretSurSignal(int signal) {
  // Windows has no signal numbers: its interruptions end the program as any fatal stop does.
  return {ArretConversion::Cause::ErreurFatale, kInterrompue.Texte(),
          signal == 0 ? 1 : kStatutSignal + signal};
}

ArretConversion ArretParUtilisateur() {
  // This cause makes EstFatal false, so LigneJournal returns the message without the fatal prefix.
  return {ArretConversion::Cause::DemandeUtilisateur,
          kInterrompue.Texte() + kParUtilisateur.Texte(), 0};
}

// `arret` is the function's own copy: only its message grows, while cause and status stay, so a
// stop by signal 2 still carries 130.
ArretConversion ArretApresLivraison(ArretConversion arret, const std::string& nomCibleSysteme) {
  arret.message += kCibleLivree.Vue();
  arret.message += TexteSystemeVersWindows1252(nomCibleSysteme);
  arret.message += kEstLeNouveau.Vue();
  return arret;
}

}  // namespace morvalis
