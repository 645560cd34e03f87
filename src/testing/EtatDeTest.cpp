/*
 * Gives tests an initialised state, a scratch folder and helpers that read files back as lines.
 * ExecuterSurSource joins them for a whole conversion: it writes the source, runs the converter,
 * then collects the target, log and statistics before the folder is removed.
 */
#include "testing/EtatDeTest.h"

#include <fstream>
#include <random>
#include <sstream>

#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"

namespace morvalis::test {

EtatDeTest::EtatDeTest() { InitialiserGlobales(etat); }

DossierTemporaire::DossierTemporaire() {
  std::random_device aleas;
  // Two random draws in the name keep test processes that run at the same time out of each other's
  // folders.
  dossier_ = std::filesystem::temp_directory_path() /
             ("morvalis-test-" + std::to_string(aleas()) + std::to_string(aleas()));
  std::filesystem::create_directories(dossier_);
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code erreur;
  // A test may have taken rights away from the folder; without them its content could not be
  // listed or removed. The error_code forms keep the destructor from throwing.
  std::filesystem::permissions(dossier_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, erreur);
  std::filesystem::remove_all(dossier_, erreur);
}

std::string LireFichier(const std::string& nom) {
  // Binary mode keeps CR LF as written. A file that cannot be opened reads as an empty text.
  std::ifstream fichier(CheminSysteme(nom), std::ios::binary);
  std::ostringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}

void EcrireFichier(const std::string& nom, const std::string& contenu) {
  // The temporary stream closes at the end of the statement, so the content can be read back at
  // once.
  std::ofstream(CheminSysteme(nom), std::ios::binary) << contenu;
}

std::vector<std::string> Lignes(const std::string& texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  // A final CR LF adds no empty line: "a\r\n\r\nb\r\n" gives "a", "" and "b".
  while (debut < texte.size()) {
    const auto fin = texte.find("\r\n", debut);
    if (fin == std::string::npos) {
      lignes.push_back(texte.substr(debut));
      break;
    }
    lignes.push_back(texte.substr(debut, fin - debut));
    debut = fin + 2;
  }
  return lignes;
}

std::vector<std::string> LignesDuFichier(const std::string& nom) {
  return Lignes(LireFichier(nom));
}

std::string TexteCrLf(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const auto& ligne : lignes) texte += ligne + "\r\n";
  return texte;
}

std::vector<std::string> Messages(const std::vector<std::string>& journal) {
  // Shorter logs lack the full header and statistics and come back whole. With 12 lines, those at
  // indexes 6 and 7 remain; with 10, none.
  if (journal.size() < 10) return journal;
  return {journal.begin() + 6, journal.end() - 4};
}

std::vector<std::string> Bilan(const std::vector<std::string>& journal) {
  if (journal.size() < 4) return journal;
  return {journal.end() - 4, journal.end()};
}

std::vector<std::string> EtatAvecLog::LignesLog() {
  if (!etat.FichierLogOuvert) return {};
  FermerLog(etat);
  return LignesDuFichier(etat.NomFichierLog);
}

}  // namespace morvalis::test

namespace morvalis::test {

std::vector<std::string> EtatAvecLog::LignesLogUtf8() {
  auto lignes = LignesLog();
  for (auto& ligne : lignes) ligne = Windows1252VersUtf8(ligne);
  return lignes;
}

}  // namespace morvalis::test

namespace morvalis::test {

FichiersDeConversion ExecuterSurSource(
    const std::string& source, const std::string& extensionSource,
    const std::string& extensionCible,
    const std::function<ResultatConversion(EtatGlobal&)>& convertir) {
  EtatDeTest t;
  DossierTemporaire dossier;
  t.etat.NomFichierSource = dossier.Chemin("lot" + extensionSource);
  t.etat.NomFichierCible = dossier.Chemin("lot" + extensionCible);
  t.etat.NomFichierLog = t.etat.NomFichierSource + ".log";
  EcrireFichier(t.etat.NomFichierSource, source);
  const ResultatConversion fin = convertir(t.etat);
  // Statistics exist only for a run that reached its end, so the text stays empty after a stop.
  FichiersDeConversion resultat{
      LireFichier(t.etat.NomFichierCible),
      LignesDuFichier(t.etat.NomFichierLog),
      fin.arret ? std::string() : TexteCrLf({fin.bilan.begin(), fin.bilan.end()}),
      fin.arret,
      t.etat.NomFichierSource,
      t.etat.NomFichierCible};
  for (auto& ligne : resultat.journal) ligne = Windows1252VersUtf8(ligne);
  return resultat;
}

}  // namespace morvalis::test
