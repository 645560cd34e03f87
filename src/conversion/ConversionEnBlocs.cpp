// A source that fits in one block, or a run without workers, is converted by the run alone; a
// longer one by the workers, while a thread of its own reads the next blocks and the run writes.
#include "conversion/ConversionEnBlocs.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "conversion/AnneauBlocs.h"
#include "conversion/AtelierBlocs.h"
#include "conversion/BlocLignes.h"
#include "conversion/LecteurBlocs.h"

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

// Reads about `octets` bytes of next lines into the block; false when none is left.
bool RemplirBloc(EtatGlobal& etat, BlocLignes& bloc, std::size_t octets) {
  return etat.FichierSource.LireLignes(bloc.Recommencer(), octets);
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

// One block, read, converted and delivered in turn by the run alone.
bool ConvertirALaSuite(EtatGlobal& etat, BlocLignes& bloc, std::size_t octets,
                       const std::function<void(BlocLignes&)>& convertir,
                       LivraisonBlocs& livraison) {
  bool suite = true;
  do {
    convertir(bloc);
    suite = livraison.Livrer(bloc);
  } while (suite && !etat.Arret && RemplirBloc(etat, bloc, octets));
  return suite;
}

// The first block read, the others read by the reading thread and converted by the workers, or
// by the run when it would otherwise wait for them, while the run delivers them in their order.
// The threads stop and are waited for before the ring goes.
bool ConvertirEnParallele(EtatGlobal& etat, AnneauBlocs& anneau, BlocLignes& premier,
                          std::size_t octets, const std::function<void(BlocLignes&)>& convertir,
                          LivraisonBlocs& livraison) {
  anneau.MarquerLu(premier);
  const LecteurBlocs lecteur(etat.FichierSource, octets, anneau);
  const AtelierBlocs atelier(etat.Blocs.ouvriers, anneau, convertir);
  for (;;) {
    const AnneauBlocs::Prochain prochain = anneau.ProchainALivrer();
    if (prochain.bloc == nullptr) return true;
    if (prochain.aConvertir) {
      convertir(*prochain.bloc);
      anneau.MarquerConverti(*prochain.bloc);
      if (!prochain.aLivrer) continue;
    }
    const bool suite = livraison.Livrer(*prochain.bloc);  // until the user asks to stop
    anneau.Liberer(*prochain.bloc);
    if (!suite || etat.Arret) return suite;
  }
}

// With workers, twice the blocks the threads hold at once, each of half the bytes: with no block
// to spare the reading thread waits for the run to write one, and the workers for the reading
// thread. On four cores this took about a tenth off a run, in the same memory; twice the blocks
// of the full size were no faster and took 2 MiB more.
struct FormeAnneau {
  std::size_t blocs;
  std::size_t octetsParBloc;
};

FormeAnneau FormeDeLAnneau(const Parallelisme& parallelisme) {
  if (parallelisme.ouvriers == 0) return {1, parallelisme.octetsParBloc};
  return {2 * BlocsEnVol(parallelisme), std::max<std::size_t>(parallelisme.octetsParBloc / 2, 1)};
}

}  // namespace

void ConvertirLignes(EtatGlobal& etat, const Conversion& conversion,
                     const OptionsConversion& options) {
  LivraisonBlocs livraison(etat, conversion, options);
  const std::function<void(BlocLignes&)> convertir = [&](BlocLignes& bloc) {
    bloc.Convertir(conversion, options, etat.Tables);
  };
  const FormeAnneau forme = FormeDeLAnneau(etat.Blocs);
  AnneauBlocs anneau(forme.blocs, forme.octetsParBloc);
  // The first block is read before any thread starts: a source that fits in it needs none.
  BlocLignes& premier = *anneau.PrendreLibre();
  bool suite = true;
  if (RemplirBloc(etat, premier, forme.octetsParBloc)) {
    suite = etat.Blocs.ouvriers == 0 || etat.FichierSource.FinAtteinte()
                ? ConvertirALaSuite(etat, premier, forme.octetsParBloc, convertir, livraison)
                : ConvertirEnParallele(etat, anneau, premier, forme.octetsParBloc, convertir,
                                       livraison);
  }
  if (!suite) ArreterConversion(etat, ArretParUtilisateur());
  VerifierLecture(etat);
  if (etat.Suivi != nullptr) etat.Suivi->TerminerLecture();
}

}  // namespace morvalis
