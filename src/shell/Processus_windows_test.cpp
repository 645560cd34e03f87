// Interruptions on Windows: Ctrl+C reaches the reading of the source, and the run ends through
// the fatal stop, its files as a fatal stop leaves them.
#include "shell/Processus.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "io/SystemeFichiersSysteme.h"
#include "io/Windows1252.h"
#include "shell/MorvalisMain.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using test::DossierTemporaire;

const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";

HANDLE Evenement(const VeilleSignaux& veille) {
  return reinterpret_cast<HANDLE>(veille.Descripteur());
}

ResultatLecture LireUnFichier(SystemeFichiers& systeme, const DossierTemporaire& dossier) {
  test::EcrireFichier(dossier.Chemin("lot.ptp"), kLignePtp);
  InfosSource infos;
  const Poignee fichier = systeme.OuvrirLecture(dossier.Chemin("lot.ptp"), infos);
  char octets[16];
  const ResultatLecture lu = systeme.Lire(fichier, octets, sizeof octets);
  systeme.Fermer(fichier);
  return lu;
}

// Ctrl+C only: Wine generates no Ctrl+Break for a whole console.
TEST(VeilleSignauxWindows, CtrlCStopsTheNextReadWithoutEndingTheProcess) {
  // A console of the test's own: the event goes to every process of a console.
  FreeConsole();
  if (!AllocConsole()) GTEST_SKIP() << "this system gives the test no console";
  // A process can be started with Ctrl+C ignored; this one is to hear it.
  SetConsoleCtrlHandler(nullptr, FALSE);
  DossierTemporaire dossier;
  {
    VeilleSignaux veille;
    ASSERT_NE(veille.Descripteur(), kSansPoignee);
    SystemeFichiersSysteme systeme(veille.Descripteur());
    EXPECT_EQ(LireUnFichier(systeme, dossier).etat, ResultatLecture::Etat::Lu);
    ASSERT_TRUE(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0));
    // The handler runs on a thread of the system's own, soon after.
    ASSERT_EQ(WaitForSingleObject(Evenement(veille), 10000), WAIT_OBJECT_0);
    const ResultatLecture lu = LireUnFichier(systeme, dossier);
    EXPECT_EQ(lu.etat, ResultatLecture::Etat::Interrompu);
    EXPECT_EQ(lu.signal, 0);
  }
  FreeConsole();
}

TEST(VeilleSignauxWindows, AnInterruptedRunEndsWithStatusOneAndLeavesTheEarlierTarget) {
  DossierTemporaire dossier;
  const auto source = dossier.Chemin("lot.ptp");
  const auto cible = dossier.Chemin("lot.ptv");
  test::EcrireFichier(source, kLignePtp);
  test::EcrireFichier(cible, "ancien\r\n");
  VeilleSignaux veille;
  ASSERT_TRUE(SetEvent(Evenement(veille)));  // as Ctrl+C does
  test::ConsoleCapturee console;
  test::ConsoleCapturee erreurs;
  test::BoitesCapturees boites;
  test::HorlogeFixe horloge;
  SystemeFichiersSysteme fichiers(veille.Descripteur());
  Services services{console, erreurs, boites, horloge, fichiers};
  EtatGlobal etat(services);
  InitialiserGlobales(etat);

  EXPECT_EQ(Main(etat, source + " " + cible, nullptr), kStatutErreurFatale);
  const std::string fatal = "ERREUR FATALE: La conversion a \xC3\xA9t\xC3\xA9 interrompue";
  EXPECT_EQ(Windows1252VersUtf8(console.sortie), "Morvalis, Version 0.5.5\r\n" + fatal + "\r\n");
  const auto journal = test::LignesDuFichier(source + ".log");
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(Windows1252VersUtf8(journal.back()), fatal);
  EXPECT_EQ(test::LireFichier(cible), "ancien\r\n");
  std::vector<std::string> fichiersRestes;
  for (const auto& entree : std::filesystem::directory_iterator(CheminSysteme(dossier.Chemin(""))))
    fichiersRestes.push_back(NomSysteme(entree.path().filename()));
  std::sort(fichiersRestes.begin(), fichiersRestes.end());
  EXPECT_EQ(fichiersRestes, (std::vector<std::string>{"lot.ptp", "lot.ptp.log", "lot.ptv"}));
}

}  // namespace
}  // namespace morvalis
