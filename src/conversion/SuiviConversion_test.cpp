// The progress a run reports to its observer, and where it stands against the statistics.
#include "state/SuiviConversion.h"

#include <gtest/gtest.h>

#include "conversion/ConvertirPtPrecFiabEnPtVal.h"
#include "testing/EtatDeTest.h"

namespace morvalis {
namespace {

using Evenements = std::vector<std::string>;

// Observer and box write into one list, so that the test sees their order.
class SuiviEnregistre : public SuiviConversion {
 public:
  explicit SuiviEnregistre(Evenements& evenements) : evenements_(evenements) {}
  void Avancer(std::int64_t lignesLues) override {
    evenements_.push_back("avancer " + std::to_string(lignesLues));
  }
  void TerminerLecture() override { evenements_.push_back("fin de lecture"); }

 private:
  Evenements& evenements_;
};

class BoiteEnregistree : public BoiteMessage {
 public:
  explicit BoiteEnregistree(Evenements& evenements) : evenements_(evenements) {}
  void Afficher(std::string_view texte, std::string_view, bool) override {
    evenements_.push_back("bilan " + std::string(texte.substr(0, texte.find(' '))));
  }

 private:
  Evenements& evenements_;
};

const std::string kLignePtp =
    "01  12  34        1001 1OO  4.2 2600123.456 1200456.789  456.780 O  8.2 borne        AB\r\n";

Evenements EvenementsDuneConversion(std::int64_t nombreDeLignes) {
  Evenements evenements;
  SuiviEnregistre suivi(evenements);
  BoiteEnregistree boite(evenements);
  test::EtatDeTest t;
  Services services{t.console, t.erreurs, boite, t.fin, t.horloge};
  EtatGlobal etat(services);
  InitialiserGlobales(etat);
  etat.ModeInteractif = true;
  etat.Suivi = &suivi;
  test::DossierTemporaire dossier;
  etat.NomFichierSource = dossier.Chemin("lot.ptp");
  etat.NomFichierCible = dossier.Chemin("lot.ptv");
  etat.NomFichierLog = etat.NomFichierSource + ".log";
  std::string source;
  for (std::int64_t i = 0; i < nombreDeLignes; ++i) source += kLignePtp;
  test::EcrireFichier(etat.NomFichierSource, source);
  ConvertirPtPrecFiabEnPtVal(etat);
  return evenements;
}

TEST(SuiviConversion, AdvancesEveryStepThenEndsReadingBeforeTheStatistics) {
  constexpr std::int64_t kPas = SuiviConversion::kLignesEntreAvancees;
  const auto avancer = [](std::int64_t lignes) { return "avancer " + std::to_string(lignes); };
  const auto bilan = [](std::int64_t lignes) { return "bilan " + std::to_string(lignes); };
  const struct {
    std::int64_t lignes;
    Evenements attendus;
  } cas[] = {
      {0, {"fin de lecture", bilan(0)}},
      {kPas - 1, {"fin de lecture", bilan(kPas - 1)}},
      {kPas, {avancer(kPas), "fin de lecture", bilan(kPas)}},
      {2 * kPas + 5, {avancer(kPas), avancer(2 * kPas), "fin de lecture", bilan(2 * kPas + 5)}},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(EvenementsDuneConversion(c.lignes), c.attendus) << c.lignes << " lignes";
  }
}

}  // namespace
}  // namespace morvalis
