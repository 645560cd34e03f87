// The ring's moves as the reading thread, the workers and the run make them: blocks delivered in
// the order they were read, whatever order they are converted in, and a stop that leaves no one
// waiting, whatever state the blocks are in.
#include "conversion/AnneauBlocs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

namespace morvalis {
namespace {

using namespace std::chrono_literals;
using E = EtatBloc;

// A waiter the ring fails to wake would hang the test: end it instead, saying which.
template <typename T>
T Obtenir(std::future<T>& attente, const char* qui) {
  if (attente.wait_for(10s) != std::future_status::ready) {
    std::fprintf(stderr, "%s still waits\n", qui);
    std::abort();
  }
  return attente.get();
}

// A call that must wait is still waiting a while later.
template <typename T>
bool Attend(const std::future<T>& attente) {
  return attente.wait_for(50ms) == std::future_status::timeout;
}

BlocLignes& Lire(AnneauBlocs& anneau) {
  BlocLignes* bloc = anneau.PrendreLibre();
  EXPECT_NE(bloc, nullptr);
  anneau.MarquerLu(*bloc);
  return *bloc;
}

struct Livraison {
  std::vector<const BlocLignes*> blocs;
  std::vector<EtatBloc> etats;  // as the run found each
  int convertisParLaLivraison = 0;
};

std::future<Livraison> LivrerJusquALaFin(AnneauBlocs& anneau) {
  return std::async(std::launch::async, [&anneau] {
    Livraison livraison;
    for (;;) {
      const AnneauBlocs::Prochain prochain = anneau.ProchainALivrer();
      if (prochain.bloc == nullptr) return livraison;
      if (prochain.aConvertir) {
        ++livraison.convertisParLaLivraison;
        anneau.MarquerConverti(*prochain.bloc);
        if (!prochain.aLivrer) continue;
      }
      livraison.blocs.push_back(prochain.bloc);
      livraison.etats.push_back(anneau.Etat(*prochain.bloc));
      anneau.Liberer(*prochain.bloc);
    }
  });
}

TEST(AnneauBlocs, DeliversInTheReadingOrderWhateverOrderTheWorkersFinishIn) {
  std::vector<std::size_t> ordre = {0, 1, 2};
  do {
    AnneauBlocs anneau(4, 64);
    std::vector<const BlocLignes*> lus;
    for (int i = 0; i < 3; ++i) lus.push_back(&Lire(anneau));
    anneau.FinirLecture(nullptr);
    std::vector<BlocLignes*> pris;
    for (int i = 0; i < 3; ++i) pris.push_back(anneau.PrendreLu());
    std::future<Livraison> livraison = LivrerJusquALaFin(anneau);
    EXPECT_TRUE(Attend(livraison)) << "the first block is still being converted";
    for (const std::size_t fini : ordre) anneau.MarquerConverti(*pris[fini]);
    const Livraison livres = Obtenir(livraison, "the run");
    const std::string contexte = "finished " + std::to_string(ordre[0]) +
                                 std::to_string(ordre[1]) + std::to_string(ordre[2]);
    EXPECT_EQ(livres.blocs, lus) << contexte;
    EXPECT_EQ(livres.etats, std::vector<EtatBloc>(3, E::Converti)) << contexte;
    EXPECT_EQ(livres.convertisParLaLivraison, 0) << contexte;
  } while (std::next_permutation(ordre.begin(), ordre.end()));
}

// The run takes the next block itself when no worker has; no worker then takes it too, and the
// reading thread, waiting for a free block, goes on once the run has delivered one.
TEST(AnneauBlocs, TheRunConvertsTheNextBlockNoWorkerTookAndFreesItForTheReading) {
  AnneauBlocs anneau(2, 64);
  const BlocLignes& premier = Lire(anneau);
  Lire(anneau);
  std::future<BlocLignes*> lecture =
      std::async(std::launch::async, [&anneau] { return anneau.PrendreLibre(); });
  EXPECT_TRUE(Attend(lecture)) << "every block is taken";

  const AnneauBlocs::Prochain prochain = anneau.ProchainALivrer();
  ASSERT_EQ(prochain.bloc, &premier);
  EXPECT_TRUE(prochain.aConvertir);
  EXPECT_TRUE(prochain.aLivrer);
  EXPECT_EQ(anneau.Etat(premier), E::EnConversion);
  BlocLignes* second = anneau.PrendreLu();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, &premier);
  anneau.MarquerConverti(*prochain.bloc);
  anneau.Liberer(*prochain.bloc);

  BlocLignes* relu = Obtenir(lecture, "the reading thread");
  EXPECT_EQ(relu, &premier);
  EXPECT_EQ(anneau.Etat(premier), E::EnLecture);
  anneau.FinirLecture(relu);
  EXPECT_EQ(anneau.Etat(premier), E::Libre);
  EXPECT_EQ(anneau.PrendreLu(), nullptr) << "every block read is taken";
  anneau.MarquerConverti(*second);
  const AnneauBlocs::Prochain dernier = anneau.ProchainALivrer();
  EXPECT_EQ(dernier.bloc, second);
  EXPECT_FALSE(dernier.aConvertir);
  anneau.Liberer(*second);
  EXPECT_EQ(anneau.ProchainALivrer().bloc, nullptr) << "the reading has ended";
}

// While a worker converts the next block, the run converts a later one that no worker took
// rather than wait, then delivers both in their order.
TEST(AnneauBlocs, TheRunConvertsALaterBlockNoWorkerTookWhileTheNextIsBeingConverted) {
  AnneauBlocs anneau(4, 64);
  std::vector<BlocLignes*> lus;
  for (int i = 0; i < 3; ++i) lus.push_back(&Lire(anneau));
  ASSERT_EQ(anneau.PrendreLu(), lus[0]);

  const AnneauBlocs::Prochain plusTard = anneau.ProchainALivrer();
  ASSERT_EQ(plusTard.bloc, lus[1]);
  EXPECT_TRUE(plusTard.aConvertir);
  EXPECT_FALSE(plusTard.aLivrer);
  EXPECT_EQ(anneau.Etat(*lus[1]), E::EnConversion);
  EXPECT_EQ(anneau.PrendreLu(), lus[2]) << "a worker takes the block after it";
  anneau.MarquerConverti(*lus[1]);
  anneau.FinirLecture(nullptr);

  std::future<Livraison> livraison = LivrerJusquALaFin(anneau);
  EXPECT_TRUE(Attend(livraison)) << "nothing is left to take, the next block is being converted";
  anneau.MarquerConverti(*lus[2]);
  anneau.MarquerConverti(*lus[0]);
  const Livraison livres = Obtenir(livraison, "the run");
  EXPECT_EQ(livres.blocs, std::vector<const BlocLignes*>(lus.begin(), lus.end()));
  EXPECT_EQ(livres.etats, std::vector<EtatBloc>(3, E::Converti));
  EXPECT_EQ(livres.convertisParLaLivraison, 0);
}

// The reading thread that found the ring full goes on once half of it is free, not at each
// block delivered, and then takes the freed blocks without waiting.
TEST(AnneauBlocs, TheReadingThreadWaitingOnAFullRingGoesOnOnceHalfOfItIsFree) {
  AnneauBlocs anneau(4, 64);
  std::vector<BlocLignes*> lus;
  for (int i = 0; i < 4; ++i) lus.push_back(&Lire(anneau));
  std::future<BlocLignes*> lecture =
      std::async(std::launch::async, [&anneau] { return anneau.PrendreLibre(); });
  EXPECT_TRUE(Attend(lecture)) << "every block is taken";
  const auto livrer = [&anneau] {
    const AnneauBlocs::Prochain prochain = anneau.ProchainALivrer();
    anneau.MarquerConverti(*prochain.bloc);
    anneau.Liberer(*prochain.bloc);
  };
  livrer();
  EXPECT_TRUE(Attend(lecture)) << "one block of four is free";
  livrer();
  EXPECT_EQ(Obtenir(lecture, "the reading thread"), lus[0]);
  anneau.MarquerLu(*lus[0]);
  EXPECT_EQ(anneau.PrendreLibre(), lus[1]) << "a block is still free";
  anneau.FinirLecture(lus[1]);
}

TEST(AnneauBlocs, AStopWithBlocksInEveryStateLeavesNobodyWaiting) {
  AnneauBlocs anneau(5, 64);
  std::vector<BlocLignes*> blocs;
  for (int i = 0; i < 3; ++i) blocs.push_back(&Lire(anneau));
  blocs.push_back(anneau.PrendreLibre());
  BlocLignes* enConversion = anneau.PrendreLu();
  anneau.MarquerConverti(*anneau.PrendreLu());
  const std::vector<EtatBloc> attendus = {E::EnConversion, E::Converti, E::Lu, E::EnLecture};
  for (std::size_t i = 0; i < attendus.size(); ++i)
    EXPECT_EQ(anneau.Etat(*blocs[i]), attendus[i]) << "block " << i;

  std::future<Livraison> livraison = LivrerJusquALaFin(anneau);
  EXPECT_TRUE(Attend(livraison)) << "the first block is being converted";
  anneau.Arreter();
  EXPECT_TRUE(Obtenir(livraison, "the run").blocs.empty());
  // Those that hold a block still move it on, then find the ring stopped; the blocks read or
  // converted are neither taken nor delivered.
  anneau.MarquerConverti(*enConversion);
  anneau.MarquerLu(*blocs[3]);
  EXPECT_EQ(anneau.PrendreLibre(), nullptr);
  anneau.FinirLecture(nullptr);
  EXPECT_EQ(anneau.PrendreLu(), nullptr);
  EXPECT_EQ(anneau.ProchainALivrer().bloc, nullptr);
}

// Each kind of waiter, waiting for a move that will not come, is woken by a stop.
TEST(AnneauBlocs, AStopWakesEveryWaiter) {
  const struct {
    const char* qui;
    int lus;  // blocks read into the ring of two before the waiter comes
    BlocLignes* (*attendre)(AnneauBlocs&);
  } cas[] = {
      {"the reading thread, every block read", 2, [](AnneauBlocs& a) { return a.PrendreLibre(); }},
      {"a worker, nothing read", 0, [](AnneauBlocs& a) { return a.PrendreLu(); }},
      {"the run, nothing read", 0, [](AnneauBlocs& a) { return a.ProchainALivrer().bloc; }},
  };
  for (const auto& c : cas) {
    AnneauBlocs anneau(2, 64);
    for (int i = 0; i < c.lus; ++i) Lire(anneau);
    std::future<BlocLignes*> attente =
        std::async(std::launch::async, [&] { return c.attendre(anneau); });
    EXPECT_TRUE(Attend(attente)) << c.qui;
    anneau.Arreter();
    EXPECT_EQ(Obtenir(attente, c.qui), nullptr) << c.qui;
  }
}

}  // namespace
}  // namespace morvalis
