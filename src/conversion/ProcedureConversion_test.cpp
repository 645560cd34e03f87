// The end of a run, up to the moment the target takes its name and after it.
#include "conversion/ProcedureConversion.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "io/Windows1252.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";
const std::string kAncienneCible = "ancienne cible\r\n";

struct Banc {
  Banc(const std::string& cible, const std::string& journal) {
    t.etat.NomFichierSource = dossier.Chemin("lot.ptp");
    t.etat.NomFichierCible = dossier.Chemin(cible);
    t.etat.NomFichierLog = dossier.Chemin(journal);
    test::EcrireFichier(t.etat.NomFichierSource, kLignePtp);
  }
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (const auto& entree : std::filesystem::directory_iterator(dossier.Chemin("")))
      noms.push_back(entree.path().filename().string());
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  test::EtatDeTest t;
  test::DossierTemporaire dossier;
};

TEST(ProcedureConversion, ASignalAfterTheLastReadStillKeepsTheEarlierTarget) {
  Banc banc("lot.ptv", "lot.ptp.log");
  test::EcrireFichier(banc.t.etat.NomFichierCible, kAncienneCible);
  banc.t.fichiers.InterrompreAvantLivraison(SIGTERM);
  const ResultatConversion resultat = ConvertirPtPrecFiabEnPtVal(banc.t.etat);
  ASSERT_TRUE(resultat.arret);
  EXPECT_EQ(resultat.arret->statut, 128 + SIGTERM);
  EXPECT_EQ(test::LireFichier(banc.t.etat.NomFichierCible), kAncienneCible);
  EXPECT_EQ(test::LignesDuFichier(banc.t.etat.NomFichierLog).back(),
            resultat.arret->LigneJournal());
  EXPECT_EQ(banc.Noms(), (std::vector<std::string>{"lot.ptp", "lot.ptp.log", "lot.ptv"}));
}

// On a file system that ignores case, a free target name spelt as the log's in other letters is
// the log: neither text nor the free names' identities tell it before the log exists.
TEST(ProcedureConversion, ATargetThatIsTheLogUnderAnotherCaseIsRefused) {
  Banc banc("LOT.PTP.LOG", "lot.ptp.log");
  banc.t.fichiers.IgnorerLaCasse();
  const ResultatConversion resultat = ConvertirPtPrecFiabEnPtVal(banc.t.etat);
  ASSERT_TRUE(resultat.arret);
  EXPECT_NE(Windows1252VersUtf8(resultat.arret->message).find("LOT.PTP.LOG ne peut pas être créé"),
            std::string::npos);
  // The log is whole, ended with the reason, and nothing took its place.
  const std::vector<std::string> journal = test::LignesDuFichier(banc.t.etat.NomFichierLog);
  EXPECT_EQ(journal.front(), "Traduction de fichier de point de Prec/Fiab en Valeur");
  EXPECT_EQ(journal.back(), resultat.arret->LigneJournal());
  EXPECT_EQ(banc.Noms(), (std::vector<std::string>{"lot.ptp", "lot.ptp.log"}));
}

}  // namespace
}  // namespace morvalis
