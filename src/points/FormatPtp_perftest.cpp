// Speed of the .ptp line reader, on accepted and on refused lines, and of the .ptp line writer.
#include "points/FormatPtp.h"

#include "points/FormatPtv.h"
#include "testing/Mesures.h"

namespace morvalis {
namespace {

using test::EtatSansJournal;
using test::MesurerLignes;

void LireLignesPtp(benchmark::State& state, const std::vector<std::string>& lignes) {
  EtatSansJournal mesure;
  EnregPoint point;
  MesurerLignes(state, lignes,
                [&](std::size_t i) { return LireLignePtp(mesure.etat, lignes[i], point); });
}

void BM_LireLignePtp(benchmark::State& state) { LireLignesPtp(state, test::LignesPtpMesurees()); }
BENCHMARK(BM_LireLignePtp);

// Each refusal writes its message and the source line to the log.
void BM_LireLignePtpRefusee(benchmark::State& state) {
  LireLignesPtp(state, test::AvecCommuneRefusee(test::LignesPtpMesurees()));
}
BENCHMARK(BM_LireLignePtpRefusee);

// The points of .ptv lines written at scale 1000, situation points as CS.
void BM_EcrireLignePtp(benchmark::State& state) {
  EtatSansJournal mesure;
  const auto& lignes = test::LignesPtvMesurees();
  std::vector<EnregPoint> points(lignes.size());
  for (std::size_t i = 0; i < lignes.size(); ++i) LireLignePtv(mesure.etat, lignes[i], points[i]);
  std::string texte;
  LigneCible cible(texte);
  MesurerLignes(state, lignes, [&](std::size_t i) {
    return EcrireLignePtp(mesure.etat, lignes[i], points[i], 3, 2, cible);
  });
}
BENCHMARK(BM_EcrireLignePtp);

}  // namespace
}  // namespace morvalis
