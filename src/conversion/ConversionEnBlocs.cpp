// A source that fits in one block is converted by the run alone; a longer one by the workshop's
// threads while the run reads the next blocks.
#include "conversion/ConversionEnBlocs.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "conversion/AtelierBlocs.h"
#include "conversion/BlocLignes.h"

namespace morvalis {

namespace {

// Why the source stopped being read before its end, if it did.
void VerifierLecture(EtatGlobal& etat) {
  const FluxLecture& source = etat.FichierSource;
  switch (source.Arreter()) {
    case FluxLecture::Arret::Aucun: return;
    case FluxLecture::Arret::Echec:
      EchouerSurFichier(etat, etat.NomFichierSource, ProblemeFichier::Lecture);
      return;
    case FluxLecture::Arret::Interruption:
      ArreterConversion(etat, ArretSurSignal(source.Signal()));
      return;
    case FluxLecture::Arret::LigneTropLongue:
      ArreterConversion(etat, ArretSurLigneTropLongue(etat.LignesLues + 1, etat.NomFichierSource,
                                                      FluxLecture::kLongueurMaximale));
      return;
  }
}

// Reads the next lines into the block; false when none is left.
bool RemplirBloc(EtatGlobal& etat, BlocLignes& bloc) {
  return etat.FichierSource.LireLignes(bloc.Recommencer(), etat.Blocs.octetsParBloc);
}

// The run's side of the blocks, in their order: it writes the target lines they made, and
// converts the lines they left with the point it carries from line to line. That point does not
// follow the lines a block takes one by one: it takes the point the block read wherever the
// usual reader took the line before, which sets every field that any such line sets.
class LivraisonBlocs {
 public:
  LivraisonBlocs(EtatGlobal& etat, const Conversion& conversion, const OptionsConversion& options)
      : etat_(etat), conversion_(conversion), options_(options), cible_(etat.FichierCible) {}

  // False once the user asks to stop.
  bool Livrer(const BlocLignes& bloc) {
    const std::int64_t premiere = etat_.LignesLues + 1;
    std::size_t livre = 0;
    for (const BlocLignes::LigneLaissee& laissee : bloc.Laissees()) {
      EcrireCible(bloc.Cible().substr(livre, laissee.positionCible - livre));
      livre = laissee.positionCible;
      if (laissee.lue || laissee.apresLigneLue) point_ = laissee.point;
      etat_.LigneEnCours = premiere + static_cast<std::int64_t>(laissee.indice);
      ConvertirLigne(bloc.Ligne(laissee.indice), laissee.lue);
      if (etat_.Arret) return true;
    }
    EcrireCible(bloc.Cible().substr(livre));
    etat_.NbLignesIgnorees += bloc.Ignorees();
    if (const EnregPoint* suivi = bloc.PointFinal()) point_ = *suivi;
    return SignalerAvancee(bloc);
  }

 private:
  // Batch runs have no observer. Window mode's is told once every kLignesEntreAvancees lines.
  bool SignalerAvancee(const BlocLignes& bloc) {
    const std::int64_t avant = etat_.LignesLues;
    const std::uint64_t octetsAvant = octetsLivres_;
    etat_.LignesLues += static_cast<std::int64_t>(bloc.NombreLignes());
    octetsLivres_ += bloc.Octets();
    if (etat_.Suivi == nullptr) return true;
    constexpr std::int64_t kPas = SuiviConversion::kLignesEntreAvancees;
    for (std::int64_t lues = (avant / kPas + 1) * kPas; lues <= etat_.LignesLues; lues += kPas) {
      const std::size_t indice = static_cast<std::size_t>(lues - avant - 1);
      const AvanceeConversion avancee{lues, octetsAvant + bloc.OctetsJusquA(indice),
                                      etat_.FichierSource.Infos().taille};
      if (!etat_.Suivi->Avancer(avancee)) return false;
    }
    return true;
  }

  void EcrireCible(std::string_view lignes) {
    if (!lignes.empty() && !etat_.FichierCible.EcrireLignesTerminees(lignes))
      EchouerSurFichier(etat_, etat_.NomFichierCible, ProblemeFichier::Ecriture);
  }

  // A line the usual reader took needs only its writing.
  void ConvertirLigne(std::string_view ligne, bool lue) {
    if (!lue && !conversion_.lireChampParChamp(etat_, ligne, options_, point_)) return;
    if (!conversion_.ecrire(etat_, ligne, options_, point_, cible_)) return;
    if (!cible_.Valider())
      EchouerSurFichier(etat_, etat_.NomFichierCible, ProblemeFichier::Ecriture);
  }

  EtatGlobal& etat_;
  const Conversion& conversion_;
  const OptionsConversion& options_;
  // One point for the whole run, never emptied: a field a line does not set keeps its value.
  EnregPoint point_;
  LigneCible cible_;
  std::uint64_t octetsLivres_ = 0;
};

}  // namespace

void ConvertirLignes(EtatGlobal& etat, const Conversion& conversion,
                     const OptionsConversion& options) {
  LivraisonBlocs livraison(etat, conversion, options);
  const auto convertir = [&](BlocLignes& bloc) {
    bloc.Convertir(conversion, options, etat.Tables);
  };
  // Two blocks a thread, so that each has the next one waiting while the run writes.
  std::vector<BlocLignes> blocs(std::max(1U, 2 * etat.Blocs.ouvriers));
  std::vector<BlocLignes*> libres;
  for (BlocLignes& bloc : blocs) {
    bloc.Reserver(etat.Blocs.octetsParBloc);
    libres.push_back(&bloc);
  }
  std::deque<BlocLignes*> enVol;
  std::optional<AtelierBlocs> atelier;  // declared after the blocks: its threads end first
  bool suite = true;                    // until the user asks to stop
  const auto livrerLePlusAncien = [&] {
    BlocLignes* bloc = enVol.front();
    enVol.pop_front();
    atelier->Attendre(*bloc);
    if (!etat.Arret && suite) suite = livraison.Livrer(*bloc);
    libres.push_back(bloc);
  };

  FluxLecture& source = etat.FichierSource;
  while (suite && !etat.Arret) {
    if (libres.empty()) {
      livrerLePlusAncien();
      continue;
    }
    BlocLignes& bloc = *libres.back();
    if (!RemplirBloc(etat, bloc)) break;
    if (!atelier && (etat.Blocs.ouvriers == 0 || source.FinAtteinte())) {
      convertir(bloc);
      suite = livraison.Livrer(bloc);
      continue;
    }
    if (!atelier) atelier.emplace(etat.Blocs.ouvriers, convertir);
    libres.pop_back();
    atelier->Confier(bloc);
    enVol.push_back(&bloc);
  }
  while (!enVol.empty()) livrerLePlusAncien();
  if (!suite) ArreterConversion(etat, ArretParUtilisateur());
  VerifierLecture(etat);
  if (etat.Suivi != nullptr) etat.Suivi->TerminerLecture();
}

}  // namespace morvalis
