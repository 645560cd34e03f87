/*
 * Puts together the About box's texts from the program's title and version constants, and finds
 * then starts the system information tool. The start depends on the lookup, and a path not found
 * and a launch that fails end in the same message box. No state is kept between calls.
 */
#include "ui/logique/APropos.h"

#include "io/Windows1252.h"
#include "shell/Version.h"

namespace morvalis {

namespace {

const std::string kCleSysInfo = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kValeurSysInfo = "PATH";
const std::string kCleDossierSysInfo = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kValeurDossierSysInfo = "MSINFO";
// The separator is part of this name: a folder value of C:\Outils gives C:\Outils\MSINFO32.EXE.
const std::string kFichierSysInfo = "\\MSINFO32.EXE";
constexpr TexteAnsi kSysInfoIndisponible{"System Information Is Unavailable At This Time"};

}  // namespace

TextesAPropos TextesDeLAPropos() {
  const std::string titre = Windows1252VersUtf8(kTitreProgramme);
  return {"A propos de " + titre, titre,
          "Version " + std::to_string(kVersionMajeure) + "." + std::to_string(kVersionMineure) +
              "." + std::to_string(kVersionRevision),
          "Utilitaire de conversion de fichiers de points TQ27",
          "Cette application est fournie \"en l'état\", sans aucune garantie, ni explicite, ni "
          "implicite"};
}

std::optional<std::string> TrouverSysInfo(Registre& registre, ExistenceFichiers& existence) {
  std::string chemin;
  // This value is already a whole path and is returned without a look at the disk; only the path
  // built from the second place is checked.
  if (GetKeyValue(registre, kHkeyLocalMachine, kCleSysInfo, kValeurSysInfo, chemin)) return chemin;
  std::string dossier;
  if (!GetKeyValue(registre, kHkeyLocalMachine, kCleDossierSysInfo, kValeurDossierSysInfo,
                   dossier))
    return std::nullopt;
  chemin = dossier + kFichierSysInfo;
  if (!existence.EstFichier(chemin)) return std::nullopt;
  return chemin;
}

void StartSysInfo(Registre& registre, ExistenceFichiers& existence, LanceurProgramme& lanceur,
                  BoiteMessage& boite) {
  const auto chemin = TrouverSysInfo(registre, existence);
  // The path is tested first, so the launcher is not called without one.
  if (chemin && lanceur.Demarrer(*chemin)) return;
  boite.Afficher(kSysInfoIndisponible, kTitreProgramme, false);
}

}  // namespace morvalis
