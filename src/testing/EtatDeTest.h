// Test doubles of the engine's surroundings, and a state that uses them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "conversion/ProcedureConversion.h"
#include "io/NomsSysteme.h"
#include "state/DeclarationsGlobales.h"
#include "testing/SystemeFichiersDefaillant.h"

namespace morvalis::test {

class ConsoleCapturee : public Console {
 public:
  void Ecrire(std::string_view texte) override { sortie.append(texte); }
  std::string sortie;
};

struct BoiteAffichee {
  std::string texte;
  std::string titre;
  bool iconeCritique;
};

class BoitesCapturees : public BoiteMessage {
 public:
  void Afficher(std::string_view texte, std::string_view titre, bool iconeCritique) override {
    boites.push_back({std::string(texte), std::string(titre), iconeCritique});
  }
  std::vector<BoiteAffichee> boites;
};

class HorlogeFixe : public Horloge {
 public:
  std::string DateHeureLog() override { return "18-Dec-2026, 09:30:05"; }
};

// A state with captured services, a file system that fails only when told, and built value
// tables.
struct EtatDeTest {
  EtatDeTest();
  ConsoleCapturee console;
  ConsoleCapturee erreurs;
  BoitesCapturees boites;
  HorlogeFixe horloge;
  SystemeFichiersDefaillant fichiers;
  Services services{console, erreurs, boites, horloge, fichiers};
  EtatGlobal etat{services};
};

// A fresh folder under the system's temporary folder, removed with the object.
class DossierTemporaire {
 public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  // A name inside the folder, in the form the program holds names (UTF-8 on Windows).
  std::string Chemin(const std::string& nom) const {
    return NomSysteme(dossier_ / CheminSysteme(nom));
  }

 private:
  std::filesystem::path dossier_;
};

std::string LireFichier(const std::string& nom);
void EcrireFichier(const std::string& nom, const std::string& contenu);
// The lines of a CR LF text, without their line ends.
std::vector<std::string> Lignes(const std::string& texte);
std::vector<std::string> LignesDuFichier(const std::string& nom);
// The lines joined, each ended by CR LF, as a file holds them.
std::string TexteCrLf(const std::vector<std::string>& lignes);
// A log's lines between its six header lines and its four statistics, and those statistics.
std::vector<std::string> Messages(const std::vector<std::string>& journal);
std::vector<std::string> Bilan(const std::vector<std::string>& journal);

// A test state whose log goes to a scratch folder.
struct EtatAvecLog : EtatDeTest {
  EtatAvecLog() { etat.NomFichierLog = dossier.Chemin("essai.ptp.log"); }
  // Closes the log and gives its lines; the next log line starts a new log.
  std::vector<std::string> LignesLog();
  // The same lines in UTF-8, to compare with the texts of a test.
  std::vector<std::string> LignesLogUtf8();
  DossierTemporaire dossier;
};

}  // namespace morvalis::test

namespace morvalis::test {

// What a whole conversion left behind.
struct FichiersDeConversion {
  std::string cible;                 // the target's bytes
  std::vector<std::string> journal;  // the log's lines in UTF-8
  std::string bilan;                 // the statistics as the console shows them, Windows-1252
  std::optional<ArretConversion> arret;
  std::string nomSource;  // the names the run was given
  std::string nomCible;
};

// Writes `source` as NOM in a scratch folder, names the target NOM-with-`extensionCible` and the
// log NOM.log, runs `convertir`, and gathers the files.
FichiersDeConversion ExecuterSurSource(
    const std::string& source, const std::string& extensionSource,
    const std::string& extensionCible,
    const std::function<ResultatConversion(EtatGlobal&)>& convertir);

}  // namespace morvalis::test
