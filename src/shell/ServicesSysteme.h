// The real surroundings of a batch run: standard output and error, and the clock.
#pragma once

#include <cstdio>
#include <string>

#include "io/SystemeFichiers.h"
#include "state/Services.h"

namespace morvalis {

// Reads the user's locale once, where the system keeps it in the process (Linux): whether the
// console speaks UTF-8, and the month names of the log. Windows is asked at each use instead.
void AdopterLocaleUtilisateur();

// Writes to a C stream in one write. On Linux: UTF-8 when the locale's codeset is UTF-8, else
// the Windows-1252 bytes themselves. On Windows: a console window gets the characters through
// the wide console API, whatever its code page; a file or a pipe gets the Windows-1252 bytes,
// in binary mode.
// In batch mode `signaux` is where a stop asked by a signal shows: a console that cannot take the
// text (a pipe whose reader sleeps) then holds the program no longer, and the text is dropped.
class ConsoleSysteme : public Console {
 public:
  explicit ConsoleSysteme(std::FILE* flux, Poignee signaux = kSansPoignee);
  void Ecrire(std::string_view texte) override;

 private:
  std::FILE* flux_;
  Poignee signaux_;
  // Chosen once: the stream takes characters (UTF-8, or a Windows console) rather than the
  // program's bytes.
  bool caracteres_;
};

// Batch mode shows no box; should one be asked for, its text goes to standard error.
class BoiteSurErreurStandard : public BoiteMessage {
 public:
  explicit BoiteSurErreurStandard(Console& erreurs) : erreurs_(erreurs) {}
  void Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) override;

 private:
  Console& erreurs_;
};

// Local time; the month is the locale's abbreviation.
class HorlogeLocale : public Horloge {
 public:
  std::string DateHeureLog() override;
};

}  // namespace morvalis
