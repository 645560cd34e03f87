// Whole conversions of any source in a scratch folder. A readable source alone never stops a
// run; the run leaves the source as it was, counts every line of it, and writes a target of whole
// CR LF lines and a log that opens with its header and closes with the statistics.
#include <charconv>
#include <cstdint>
#include <string>

#include "CiblesFuzz.h"
#include "OutilsFuzz.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "testing/EtatDeTest.h"

namespace morvalis::fuzz {

namespace {

constexpr std::size_t kLignesEnTete = 6;
constexpr std::size_t kLignesBilan = 4;

// The number that starts the first statistics line on the console.
std::int64_t LignesLuesAnnoncees(const std::string& console) {
  std::int64_t lignes = -1;
  std::from_chars(console.data(), console.data() + console.size(), lignes);
  return lignes;
}

void VerifierCible(const std::string& cible, std::size_t lignesSource) {
  Exiger(cible.empty() || cible.ends_with("\r\n"), "target ends inside a line", cible);
  const auto lignes = test::Lignes(cible);
  Exiger(lignes.size() <= lignesSource, "target longer than its source", cible);
  for (const std::string& ligne : lignes)
    Exiger(ligne.size() >= 73 && ligne.size() <= 87, "target line of a wrong length", ligne);
}

void VerifierJournal(const std::vector<std::string>& journal, std::string_view titre) {
  Exiger(journal.size() >= kLignesEnTete + kLignesBilan, "log without header or statistics",
         journal.empty() ? std::string() : journal.front());
  Exiger(journal.front() == titre, "log without the conversion's title", journal.front());
  Exiger(journal[journal.size() - kLignesBilan].ends_with(" ligne(s) lues dans le fichier source"),
         "log that does not end with the statistics", journal.back());
}

}  // namespace

void FuzzerConversion(std::string_view octets) {
  if (octets.empty()) return;
  const OptionsFuzz options = OptionsDe(static_cast<unsigned char>(octets.front()));
  const std::string source(octets.substr(1));
  static const test::DossierTemporaire dossier;
  test::EtatDeTest t;
  EtatGlobal& etat = t.etat;
  etat.NomFichierSource = dossier.Chemin(options.versPtp ? "lot.ptv" : "lot.ptp");
  etat.NomFichierCible = dossier.Chemin(options.versPtp ? "lot.ptp" : "lot.ptv");
  etat.NomFichierLog = etat.NomFichierSource + ".log";
  test::EcrireFichier(etat.NomFichierSource, source);
  const std::int32_t themeSituation = options.ThemeSituation;
  const ResultatConversion resultat =
      options.versPtp ? ConvertirPtValEnPtPrecFiab(etat, options.CodeEchelle, themeSituation)
                      : ConvertirPtPrecFiabEnPtVal(etat);
  Exiger(!resultat.arret, "fatal stop on a readable source",
         resultat.arret ? resultat.arret->message : "");
  Exiger(test::LireFichier(etat.NomFichierSource) == source, "source changed by its run", source);
  const std::size_t lignesSource = LignesDe(source).size();
  Exiger(LignesLuesAnnoncees(resultat.bilan[0]) == static_cast<std::int64_t>(lignesSource),
         "lines read differ from the lines of the source", resultat.bilan[0]);
  VerifierCible(test::LireFichier(etat.NomFichierCible), lignesSource);
  VerifierJournal(test::LignesDuFichier(etat.NomFichierLog),
                  options.versPtp ? "Traduction de fichier de point de Valeur en Prec/Fiab"
                                  : "Traduction de fichier de point de Prec/Fiab en Valeur");
}

}  // namespace morvalis::fuzz
