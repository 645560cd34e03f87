// Why a conversion ended before its end: a fatal error, a signal, or the user's own stop.
#pragma once

#include <cstdint>
#include <string>

namespace morvalis {

struct ArretConversion {
  enum class Cause { ErreurFatale, DemandeUtilisateur };
  Cause cause = Cause::ErreurFatale;
  // Windows-1252. A fatal error's message, shown after "ERREUR FATALE: " in batch mode and in a
  // box titled "Erreur fatale" in window mode.
  std::string message;
  // The exit status of the program after a fatal error.
  int statut = 1;

  bool EstFatal() const { return cause == Cause::ErreurFatale; }
  // The last line of the log of a stopped run.
  std::string LigneJournal() const;
};

enum class ProblemeFichier { Ouverture, Creation, Lecture, Ecriture };

// "Le fichier " + name + " ne peut pas être ouvert|créé|lu|écrit, l'application va s'arrêter".
ArretConversion ArretSurProblemeFichier(const std::string& nomSysteme, ProblemeFichier probleme);
// "La ligne N du fichier X dépasse 1048576 caractères, l'application va s'arrêter".
ArretConversion ArretSurLigneTropLongue(std::int64_t ligne, const std::string& nomSysteme,
                                        std::size_t limite);
// "La conversion a été interrompue", ending the program with status 128 + the signal's number;
// with status 1 for signal 0, an interruption of Windows.
ArretConversion ArretSurSignal(int signal);
// "La conversion a été interrompue par l'utilisateur": the program goes on.
ArretConversion ArretParUtilisateur();
// A stop that came once the new target had taken its name: its message says that the target is
// already the new file, whole.
ArretConversion ArretApresLivraison(ArretConversion arret, const std::string& nomCibleSysteme);

}  // namespace morvalis
