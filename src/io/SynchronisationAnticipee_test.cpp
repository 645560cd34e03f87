// A target synced as it grows: small files are synced once, at the end; a sync of the thread
// that fails makes the final sync fail, even though the system may report that failure only once.
#include "io/SynchronisationAnticipee.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "io/UtilitairesFichiers.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Operation = SystemeFichiers::Operation;

// Writes `octets` bytes of lines into a replacement target, waits until the thread has made
// `anticipees` syncs (it may not have been scheduled yet when the writing ends), then syncs it.
bool EcrireEtSynchroniser(test::SystemeFichiersDefaillant& systeme, std::uint64_t octets,
                          int anticipees) {
  test::DossierTemporaire dossier;
  FluxEcriture flux;
  if (!CreerFichierTexteParRemplacement(systeme, flux, dossier.Chemin("cible.ptv"), {}))
    return false;
  const std::string ligne(1022, 'x');
  for (std::uint64_t ecrits = 0; ecrits < octets; ecrits += ligne.size() + 2)
    if (!flux.WriteLine(ligne)) return false;
  for (int attente = 0; attente < 1000 && systeme.Appels(Operation::Synchroniser) < anticipees;
       ++attente)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(systeme.Appels(Operation::Synchroniser), anticipees);
  return flux.Synchroniser();
}

constexpr std::uint64_t kPas = SynchronisationAnticipee::kOctetsEntreSynchronisations;

TEST(SynchronisationAnticipee, OnlyAGrowingFileIsSyncedBeforeTheEnd) {
  test::SystemeFichiersDefaillant petit;
  EXPECT_TRUE(EcrireEtSynchroniser(petit, kPas / 2, 0));
  EXPECT_EQ(petit.Appels(Operation::Synchroniser), 1);
  test::SystemeFichiersDefaillant grand;
  EXPECT_TRUE(EcrireEtSynchroniser(grand, 3 * kPas, 1));
  EXPECT_GE(grand.Appels(Operation::Synchroniser), 2);
}

TEST(SynchronisationAnticipee, AFailedEarlySyncFailsTheFinalOne) {
  test::SystemeFichiersDefaillant systeme;
  systeme.FaireEchouer(Operation::Synchroniser, 1);
  EXPECT_FALSE(EcrireEtSynchroniser(systeme, 3 * kPas, 1));
  EXPECT_TRUE(systeme.AEchoue());
}

}  // namespace
}  // namespace morvalis
