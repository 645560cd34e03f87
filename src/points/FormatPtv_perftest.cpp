// Speed of the .ptv line reader, on accepted and on refused lines, and of the .ptv line writer
// with its search of the Valeur.
#include "points/FormatPtv.h"

#include "points/FormatPtp.h"
#include "testing/Mesures.h"

namespace morvalis {
namespace {

using test::EtatSansJournal;
using test::MesurerLignes;

void LireLignesPtv(benchmark::State& state, const std::vector<std::string>& lignes) {
  EtatSansJournal mesure;
  EnregPoint point;
  MesurerLignes(state, lignes,
                [&](std::size_t i) { return LireLignePtv(mesure.etat, lignes[i], point); });
}

void BM_LireLignePtv(benchmark::State& state) { LireLignesPtv(state, test::LignesPtvMesurees()); }
BENCHMARK(BM_LireLignePtv);

void BM_LireLignePtvRefusee(benchmark::State& state) {
  LireLignesPtv(state, test::AvecCommuneRefusee(test::LignesPtvMesurees()));
}
BENCHMARK(BM_LireLignePtvRefusee);

// The points of .ptp lines, whose Valeur is searched from their precision.
void BM_EcrireLignePtv(benchmark::State& state) {
  EtatSansJournal mesure;
  const auto& lignes = test::LignesPtpMesurees();
  std::vector<EnregPoint> points(lignes.size());
  for (std::size_t i = 0; i < lignes.size(); ++i) LireLignePtp(mesure.etat, lignes[i], points[i]);
  std::string texte;
  LigneCible cible(texte);
  MesurerLignes(state, lignes, [&](std::size_t i) {
    return EcrireLignePtv(mesure.etat, lignes[i], false, points[i], cible);
  });
}
BENCHMARK(BM_EcrireLignePtv);

}  // namespace
}  // namespace morvalis
