// Every file operation of every conversion failed in turn, the N-th call of each kind for N = 1,
// 2, ... until the run no longer reaches it: each time the run either completes or stops
// cleanly. A completed run leaves the whole new target; a stop before the target took its name
// leaves the earlier one on every name, a stop after it the new one and a message that says so;
// nothing is left beside them, and a stopped run's log ends with the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "conversion/ConvertirPtDCEnPtVal.h"
#include "conversion/ConvertirPtPrecFiabEnPtTQ27.h"
#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "conversion/ConvertirPtValEnPtPrecFiab.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Operation = SystemeFichiers::Operation;

const std::string kAncienneCible = "ancienne cible\r\n";

struct CasConversion {
  const char* source;  // an example file
  const char* cible;
  std::function<ResultatConversion(EtatGlobal&)> convertir;
};

const CasConversion kConversions[] = {
    {"lot-12.ptp", "lot-12.ptv", [](EtatGlobal& etat) { return ConvertirPtPrecFiabEnPtVal(etat); }},
    {"lot-12.ptv", "lot-12.ptp",
     [](EtatGlobal& etat) { return ConvertirPtValEnPtPrecFiab(etat, 3, 2); }},
    {"lot-12.ptp", "lot-12.ptm",
     [](EtatGlobal& etat) { return ConvertirPtPrecFiabEnPtTQ27(etat); }},
    {"lot-12.pts", "lot-12.ptv", [](EtatGlobal& etat) { return ConvertirPtDCEnPtVal(etat, 2); }},
};

// How the run meets its files: an earlier target with a second name is rewritten in place; a
// source of many small blocks goes through the threads that convert blocks.
struct Facon {
  bool lienDur;
  bool blocs;
  std::string Nom() const {
    return std::string(lienDur ? " (hard-linked)" : "") + (blocs ? " (small blocks)" : "");
  }
};
constexpr Facon kFacons[] = {{false, false}, {true, false}, {false, true}, {true, true}};
constexpr int kRepetitionsEnBlocs = 25;
constexpr std::string_view kCibleLivree = "est d\xE9j\xE0 le nouveau fichier";

struct Issue {
  ResultatConversion resultat;
  bool echecProvoque;
  std::string cible;
  std::vector<std::string> journal;  // empty when there is no log
  std::vector<std::string> fichiers;
};

// With `lienDur`, the earlier target has a second name, which keeps seeing the target's bytes.
Issue Executer(const CasConversion& conversion, Facon facon, Operation operation, int rang) {
  test::EtatDeTest t;
  test::DossierTemporaire dossier;
  t.etat.NomFichierSource = dossier.Chemin(conversion.source);
  t.etat.NomFichierCible = dossier.Chemin(conversion.cible);
  t.etat.NomFichierLog = t.etat.NomFichierSource + ".log";
  const std::string exemple =
      test::LireFichier(MORVALIS_EXAMPLES_DIR "/" + std::string(conversion.source));
  std::string source = exemple;
  if (facon.blocs) {
    for (int i = 1; i < kRepetitionsEnBlocs; ++i) source += exemple;
    t.etat.Blocs = {2, 512};
  }
  test::EcrireFichier(t.etat.NomFichierSource, source);
  test::EcrireFichier(t.etat.NomFichierCible, kAncienneCible);
  const std::string autreNom = dossier.Chemin("autre-nom");
  const bool lienDur = facon.lienDur;
  if (lienDur) {
    std::filesystem::create_hard_link(CheminSysteme(t.etat.NomFichierCible),
                                      CheminSysteme(autreNom));
  }
  t.fichiers.FaireEchouer(operation, rang);
  Issue issue{conversion.convertir(t.etat),
              t.fichiers.AEchoue(),
              test::LireFichier(t.etat.NomFichierCible),
              {},
              {}};
  if (lienDur) {
    EXPECT_EQ(test::LireFichier(autreNom), issue.cible);
  }
  if (std::filesystem::exists(CheminSysteme(t.etat.NomFichierLog)))
    issue.journal = test::LignesDuFichier(t.etat.NomFichierLog);
  for (const auto& entree : std::filesystem::directory_iterator(CheminSysteme(dossier.Chemin(""))))
    issue.fichiers.push_back(NomSysteme(entree.path().filename()));
  std::sort(issue.fichiers.begin(), issue.fichiers.end());
  return issue;
}

TEST(DefaillancesInjectees, EveryFailureEndsInAWholeTargetAndAnEndedLog) {
  for (const CasConversion& conversion : kConversions) {
    for (const Facon facon : kFacons) {
      const Issue reference = Executer(conversion, facon, Operation::Lire, 0);
      ASSERT_FALSE(reference.resultat.arret) << conversion.source;
      // Only the log may be missing, when the run stopped before it.
      std::vector<std::string> sansJournal = reference.fichiers;
      std::erase(sansJournal, std::string(conversion.source) + ".log");
      for (int numero = 0; numero < SystemeFichiers::kNombreOperations; ++numero) {
        const auto operation = static_cast<Operation>(numero);
        // An earlier target with other names is rewritten in place, any other replaced.
        const bool enPlace = operation == Operation::RecopierEnPlace;
        const bool remplacement = operation == Operation::MettreEnPlace ||
                                  operation == Operation::SynchroniserDossier;
        if ((enPlace && !facon.lienDur) || (remplacement && facon.lienDur)) continue;
        int rang = 1;
        for (;; ++rang) {
          const Issue issue = Executer(conversion, facon, operation, rang);
          if (!issue.echecProvoque) break;
          const std::string cas = std::string(conversion.source) + " -> " + conversion.cible +
                                  facon.Nom() + ", operation " + std::to_string(numero) +
                                  ", call " + std::to_string(rang);
          EXPECT_TRUE(issue.fichiers == reference.fichiers || issue.fichiers == sansJournal)
              << cas << ": a file was left or lost";
          if (!issue.resultat.arret) {
            EXPECT_EQ(issue.cible, reference.cible) << cas;
            EXPECT_EQ(issue.journal.size(), reference.journal.size()) << cas;
            continue;
          }
          const ArretConversion& arret = *issue.resultat.arret;
          EXPECT_EQ(arret.statut, 1) << cas;
          const bool livree = arret.message.find(kCibleLivree) != std::string::npos;
          EXPECT_EQ(issue.cible, livree ? reference.cible : kAncienneCible) << cas;
          // A log that failed itself ends where it failed; any other ends with the reason.
          const bool journalFautif = arret.message.find(".log ") != std::string::npos;
          if (!journalFautif && !issue.journal.empty()) {
            EXPECT_EQ(issue.journal.back(), arret.LigneJournal()) << cas;
          }
        }
        EXPECT_GT(rang, 1) << conversion.source << facon.Nom() << ": operation " << numero
                           << " never called";
      }
    }
  }
}

}  // namespace
}  // namespace morvalis
