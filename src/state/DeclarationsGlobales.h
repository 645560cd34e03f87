// The program-wide state: the file names, the open streams and the counters of the current run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "io/FluxEcriture.h"
#include "io/FluxLecture.h"
#include "state/ArretConversion.h"
#include "state/JournalLignes.h"
#include "state/Parallelisme.h"
#include "state/Services.h"
#include "state/SuiviConversion.h"
#include "tables/TablesValeurs.h"

namespace morvalis {

// The run's line journal is its log.
struct EtatGlobal final : JournalLignes {
  explicit EtatGlobal(Services& services) : JournalLignes(Tables), services(services) {}

  // Into the log, naming LigneEnCours; see EcrireLog.
  void Signaler(Genre genre, std::string_view texte) override;
  void IgnorerLigne() override { ++NbLignesIgnorees; }

  Services& services;

  bool ModeInteractif = false;
  // File names are the system's bytes; the log and the console show them in Windows-1252.
  std::string NomFichierSource;
  FluxLecture FichierSource;
  std::string NomFichierCible;
  FluxEcriture FichierCible;
  std::string NomFichierLog;
  FluxEcriture FichierLog;
  bool FichierLogOuvert = false;
  // 64-bit so that a file of any length is counted exactly.
  std::int64_t NbErreursLecture = 0;
  std::int64_t NbErreursEcriture = 0;
  std::int64_t NbLignesIgnorees = 0;
  std::int32_t TypeFichierSource = 0;
  // The source lines delivered so far, and the one being converted, which the log's messages
  // name.
  std::int64_t LignesLues = 0;
  std::int64_t LigneEnCours = 0;
  // How the runs share their lines out among threads.
  Parallelisme Blocs = ParallelismeDeLaMachine();
  // Told of each run's progress; only window mode sets one.
  SuiviConversion* Suivi = nullptr;
  // Set by the first failure that ends the current run; the run then only winds up.
  std::optional<ArretConversion> Arret;

  TablesValeurs Tables;
};

// Resets the file names and the log's open flag, then builds the value tables.
void InitialiserGlobales(EtatGlobal& etat);

// Ends the current run for this reason, unless an earlier one already does.
void ArreterConversion(EtatGlobal& etat, ArretConversion arret);
// Ends it on the file `nom`, which cannot be opened, created, read or written; answers false.
bool EchouerSurFichier(EtatGlobal& etat, const std::string& nom, ProblemeFichier probleme);

}  // namespace morvalis
