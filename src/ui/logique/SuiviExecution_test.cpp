/*
 * Checks the progress observer against a scripted view and a clock set by hand, so no test waits
 * or opens a window. The view logs each call by name and runs one pending action when input is
 * handed out, which is how a click in the middle of a step is played. The later tests take the end
 * of a run: the window hidden, the outcome chosen, and a real conversion stopped over temporary
 * files.
 */
#include "ui/logique/SuiviExecution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using namespace std::chrono_literals;

// Records what the run asked of its window; a click or a close can be scripted to happen the
// next time the window hands out its input.
struct VueDeTest final : VueSuivi {
  void Montrer() override { evenements.push_back("montrer"); }
  void Actualiser(const Progression& p) override {
    derniere = p;
    evenements.push_back("actualiser");
  }
  void Cacher() override { evenements.push_back("cacher"); }
  void TraiterEvenements() override {
    // Emptied before it is called, so a scripted click happens once and later steps find nothing
    // waiting.
    if (enAttente) std::exchange(enAttente, nullptr)();
  }
  bool Confirmer(std::string_view question) override {
    questions.emplace_back(question);
    return reponse;
  }
  std::vector<std::string> evenements;
  std::vector<std::string> questions;
  Progression derniere;
  std::function<void()> enAttente;
  // The answer given to each question, true standing for "Oui".
  bool reponse = true;
};

struct Suivi : ::testing::Test {
  VueDeTest vue;
  std::chrono::milliseconds maintenant{0};
  // The clock reads `maintenant` through `this` at each call, so a test moves time by assigning
  // it.
  SuiviExecution suivi{vue, 500ms, [this] { return maintenant; }};
};

TEST_F(Suivi, TheWindowAppearsOnceTheRunHasLastedTheDelay) {
  EXPECT_TRUE(suivi.Avancer({100, 10, 1000}));
  // At 0 ms of a 500 ms delay the view is asked for input only, which this log does not record.
  EXPECT_TRUE(vue.evenements.empty());
  // Exactly the delay: the window waits only while the time is below it, so 500 ms already shows
  // it.
  maintenant = 500ms;
  EXPECT_TRUE(suivi.Avancer({200, 250, 1000}));
  // The figures come before the window, so that it opens filled.
  EXPECT_EQ(vue.evenements, (std::vector<std::string>{"actualiser", "montrer"}));
  EXPECT_TRUE(suivi.EstMontre());
  suivi.TerminerLecture();
  EXPECT_EQ(vue.evenements.back(), "cacher");
  EXPECT_FALSE(suivi.EstMontre());
}

TEST_F(Suivi, LinesAndShareRead) {
  maintenant = 1s;
  struct Cas {
    AvanceeConversion avancee;
    std::optional<int> milliemes;
  };
  // Lines, bytes read and source size, then the thousandths expected: 250 of 1000 bytes give 250,
  // and a size of 0 gives no share at all.
  const Cas cas[] = {
      {{10, 0, 1000}, 0},
      {{20, 250, 1000}, 250},
      {{30, 1000, 1000}, 1000},
      // A file grown while read shows full, never beyond.
      {{40, 1500, 1000}, 1000},
      {{50, 7, 0}, std::nullopt},
  };
  for (const Cas& c : cas) {
    suivi.Avancer(c.avancee);
    EXPECT_EQ(vue.derniere.lignesLues, c.avancee.lignesLues);
    EXPECT_EQ(vue.derniere.milliemes, c.milliemes) << c.avancee.lignesLues;
  }
  EXPECT_EQ(TexteProgression("12 345"), "Conversion en cours : 12 345 ligne(s) lues");
}

TEST_F(Suivi, AnnulerStopsTheRunAtItsNextStep) {
  maintenant = 1s;
  EXPECT_TRUE(suivi.Avancer({1, 1, 10}));
  // The request arrives while Avancer is handing out input, so that same call must answer false,
  // not the next one.
  vue.enAttente = [&] { suivi.DemanderArret(); };
  EXPECT_FALSE(suivi.Avancer({2, 2, 10}));
  EXPECT_TRUE(suivi.ArretDemande());
  EXPECT_FALSE(suivi.FermetureDemandee());
  EXPECT_TRUE(vue.questions.empty());
}

TEST_F(Suivi, ACancelAskedBeforeTheWindowAppearsStillStopsTheRun) {
  EXPECT_TRUE(suivi.Avancer({1, 1, 10}));
  vue.enAttente = [&] { suivi.DemanderArret(); };
  // The time is still 0 here, so this goes through the early return taken before the window shows.
  EXPECT_FALSE(suivi.Avancer({2, 2, 10}));
  EXPECT_TRUE(suivi.ArretDemande());
  EXPECT_FALSE(suivi.EstMontre());
  EXPECT_TRUE(vue.evenements.empty());
}

TEST_F(Suivi, ACloseDuringTheRunAsks) {
  // `reponse` is what the user answers and `arretAvant` a cancel asked before the close; the last
  // three fields are what must come of it.
  struct Cas {
    bool reponse;
    bool arretAvant;
    bool arret;
    bool fermeture;
    std::size_t questions;
  };
  const Cas cas[] = {
      {true, false, true, true, 1},
      {false, false, false, false, 1},
      // Once a stop is on its way, nothing more is asked.
      {true, true, true, false, 0},
  };
  for (const Cas& c : cas) {
    VueDeTest vue;
    vue.reponse = c.reponse;
    // A delay of 0 with a clock fixed at one second shows the window at the first step.
    SuiviExecution suivi(vue, 0ms, [] { return 1s; });
    if (c.arretAvant) suivi.DemanderArret();
    vue.enAttente = [&] { suivi.DemanderFermeture(); };
    // Avancer answers whether to go on, the opposite of a stop.
    EXPECT_EQ(suivi.Avancer({1, 1, 10}), !c.arret);
    EXPECT_EQ(suivi.FermetureDemandee(), c.fermeture);
    ASSERT_EQ(vue.questions.size(), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(vue.questions[0], kQuestionFermetureEnCours);
    }
  }
}

TEST(SuiviExecutionFin, TheWindowHidesHoweverTheRunEnds) {
  VueDeTest vue;
  {
    SuiviExecution suivi(vue, 0ms, [] { return 1s; });
    suivi.Avancer({1, 1, 10});
  }
  EXPECT_EQ(vue.evenements.back(), "cacher");
}

TEST(SuiviExecutionFin, WhatFollowsTheRun) {
  struct Cas {
    ResultatConversion resultat;
    bool fermeture;
    IssueExecution issue;
  };
  // A run that reached its end gives its statistics even if a close was asked, and a fatal stop
  // wins over the close; the close only decides between the two outcomes of a user's stop.
  const Cas cas[] = {
      {{std::nullopt, {}}, false, IssueExecution::Bilan},
      {{std::nullopt, {}}, true, IssueExecution::Bilan},
      {{ArretParUtilisateur(), {}}, false, IssueExecution::Interrompue},
      {{ArretParUtilisateur(), {}}, true, IssueExecution::FermerFenetre},
      {{ArretSurProblemeFichier("lot.ptp", ProblemeFichier::Ouverture), {}}, true,
       IssueExecution::ErreurFatale},
  };
  for (const Cas& c : cas) EXPECT_EQ(IssueDe(c.resultat, c.fermeture), c.issue);
}

// A run from the windows: the state knows of the observer for the run's time only, and a stop
// asked at the first step leaves the earlier target as it was.
TEST(SuiviExecutionFin, ACancelledRunLeavesTheEarlierTarget) {
  test::EtatDeTest t;
  test::DossierTemporaire dossier;
  std::string source;
  // Several intervals' worth of lines, so the observer is called while the source is still being
  // read.
  for (int i = 0; i < 3 * SuiviConversion::kLignesEntreAvancees; ++i)
    source += "06 138  15        2011 1 O\r\n";
  test::EcrireFichier(dossier.Chemin("lot.ptp"), source);
  // The earlier target, whose content must come through the stopped run unchanged.
  test::EcrireFichier(dossier.Chemin("lot.ptv"), "avant\r\n");
  t.etat.NomFichierSource = dossier.Chemin("lot.ptp");
  t.etat.NomFichierCible = dossier.Chemin("lot.ptv");
  t.etat.NomFichierLog = dossier.Chemin("lot.ptp.log");
  VueDeTest vue;
  SuiviExecution suivi(vue, 0ms, [] { return 1s; });
  vue.enAttente = [&] { suivi.DemanderArret(); };
  const ResultatConversion resultat =
      ExecuterSousSuivi(t.etat, suivi, {GenreFormat::Ptp, GenreFormat::Ptv});
  // Cleared on the way out of the run, although `suivi` itself is still alive.
  EXPECT_EQ(t.etat.Suivi, nullptr);
  EXPECT_EQ(IssueDe(resultat, suivi.FermetureDemandee()), IssueExecution::Interrompue);
  EXPECT_EQ(test::LireFichier(dossier.Chemin("lot.ptv")), "avant\r\n");
}

}  // namespace
}  // namespace morvalis
