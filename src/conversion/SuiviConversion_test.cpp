// The progress a run reports to its observer, and where it stands against the statistics.
#include "state/SuiviConversion.h"

#include <gtest/gtest.h>

#include <string>

#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Evenements = std::vector<std::string>;

// Records what the run tells; asks the run to stop after `arretApres` steps (never when 0).
class SuiviEnregistre : public SuiviConversion {
 public:
  // Keeps a reference to the list, which must outlive the recorder.
  SuiviEnregistre(Evenements& evenements, int arretApres)
      : evenements_(evenements), arretApres_(arretApres) {}
  bool Avancer(const AvanceeConversion& avancee) override {
    evenements_.push_back("avancer " + std::to_string(avancee.lignesLues) + " " +
                          std::to_string(avancee.octetsLus) + "/" +
                          std::to_string(avancee.tailleSource));
    // False asks the run to stop. The count is raised before the comparison: with arretApres at 2
    // the first call compares 1 and goes on, the second compares 2 and stops. With 0 the count is
    // already 1 at the first call, so no step matches.
    return ++pas_ != arretApres_;
  }
  void TerminerLecture() override { evenements_.push_back("fin de lecture"); }

 private:
  Evenements& evenements_;
  int arretApres_;
  int pas_ = 0;
};

// The line end is part of the text, so that size() is the number of bytes a line takes in the
// source.
const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";

struct Suivie {
  Evenements evenements;
  test::FichiersDeConversion fichiers;
};

// Runs a conversion of identical lines under the recorder. The run's outcome is added to the same
// list once the conversion has returned, so the order of the events also shows what came before
// the end.
Suivie ConversionSuivie(std::int64_t nombreDeLignes, int arretApres = 0) {
  Suivie suivie;
  SuiviEnregistre suivi(suivie.evenements, arretApres);
  std::string source;
  for (std::int64_t i = 0; i < nombreDeLignes; ++i) source += kLignePtp;
  suivie.fichiers = test::ExecuterSurSource(source, ".ptp", ".ptv", [&](EtatGlobal& etat) {
    etat.Suivi = &suivi;
    test::EcrireFichier(etat.NomFichierCible, "ancienne cible\r\n");
    const ResultatConversion resultat = ConvertirPtPrecFiabEnPtVal(etat);
    // The first statistic begins with the number of lines read; the text up to its first space is
    // that number.
    suivie.evenements.push_back(
        resultat.arret ? "arret"
                       : "bilan " + resultat.bilan[0].substr(0, resultat.bilan[0].find(' ')));
    return resultat;
  });
  return suivie;
}

// The cases stand on both sides of a step: one line short of kPas reports nothing, exactly kPas
// reports one step even though the source ends there, and 2 * kPas + 5 reports two, the last 5
// lines adding none. An empty source still reports the end of its reading.
TEST(SuiviConversion, AdvancesEveryStepWithTheBytesReadThenEndsReadingBeforeTheStatistics) {
  constexpr std::int64_t kPas = SuiviConversion::kLignesEntreAvancees;
  const std::uint64_t ligne = kLignePtp.size();
  // The size after the slash is the whole source's from the first step on; only the part before it
  // grows.
  const auto avancer = [&](std::int64_t lignes, std::int64_t total) {
    // The bytes of the lines so far, line ends included.
    return "avancer " + std::to_string(lignes) + " " + std::to_string(lignes * ligne) + "/" +
           std::to_string(total * ligne);
  };
  const auto bilan = [](std::int64_t lignes) { return "bilan " + std::to_string(lignes); };
  const struct {
    std::int64_t lignes;
    Evenements attendus;
  } cas[] = {
      {0, {"fin de lecture", bilan(0)}},
      {kPas - 1, {"fin de lecture", bilan(kPas - 1)}},
      {kPas, {avancer(kPas, kPas), "fin de lecture", bilan(kPas)}},
      {2 * kPas + 5,
       {avancer(kPas, 2 * kPas + 5), avancer(2 * kPas, 2 * kPas + 5), "fin de lecture",
        bilan(2 * kPas + 5)}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ConversionSuivie(c.lignes).evenements, c.attendus) << c.lignes << " lignes";
  }
}

TEST(SuiviConversion, AStopAskedByTheObserverEndsTheRunAndKeepsTheEarlierTarget) {
  constexpr std::int64_t kPas = SuiviConversion::kLignesEntreAvancees;
  // Three steps' worth of lines with a stop at the second: a run that ignored the answer would
  // report a third step and end with "bilan".
  const Suivie suivie = ConversionSuivie(3 * kPas, 2);
  EXPECT_EQ(suivie.evenements.size(), 4u);  // two steps, the end of the reading, the stop
  EXPECT_EQ(suivie.evenements.back(), "arret");
  ASSERT_TRUE(suivie.fichiers.arret);
  // A stop by the user is not fatal, and its log line is the bare message, without the "ERREUR
  // FATALE: " that a fatal stop puts before it.
  EXPECT_FALSE(suivie.fichiers.arret->EstFatal());
  EXPECT_EQ(suivie.fichiers.journal.back(), "La conversion a été interrompue par l'utilisateur");
  EXPECT_EQ(suivie.fichiers.cible, "ancienne cible\r\n");
}

}  // namespace
}  // namespace morvalis
