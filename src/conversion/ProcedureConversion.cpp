// A failure anywhere sets the run's stop (EtatGlobal::Arret); each step then does nothing more,
// and the run winds up from the one place that knows which files it holds.
#include "conversion/ProcedureConversion.h"

#include "conversion/ConversionEnBlocs.h"
#include "io/UtilitairesFichiers.h"
#include "io/Windows1252.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kFichierSource{"Fichier source:"};
constexpr TexteAnsi kFichierCible{"Fichier cible:"};

bool OuvrirSource(EtatGlobal& etat) {
  return OuvrirFichierTexte(etat.services.fichiers, etat.FichierSource, etat.NomFichierSource) ||
         EchouerSurFichier(etat, etat.NomFichierSource, ProblemeFichier::Ouverture);
}

// The target is never the source or the log under another name. It is written beside its name
// and put in place at the end, so that a run that stops early leaves an earlier target whole.
bool CreerCible(EtatGlobal& etat) {
  SystemeFichiers& fichiers = etat.services.fichiers;
  const Identite journal = IdentiteDuNom(fichiers, etat.NomFichierLog).value_or(Identite{});
  return CreerFichierTexteParRemplacement(fichiers, etat.FichierCible, etat.NomFichierCible,
                                          {etat.FichierSource.Infos().identite, journal}) ||
         EchouerSurFichier(etat, etat.NomFichierCible, ProblemeFichier::Creation);
}

void EcrireEnTete(EtatGlobal& etat, std::string_view titre) {
  EcrireLigneLog(etat, titre);
  EcrireLigneLog(etat, etat.services.horloge.DateHeureLog());
  EcrireLigneLog(etat, kFichierSource);
  EcrireLigneLog(etat, TexteSystemeVersWindows1252(etat.NomFichierSource));
  EcrireLigneLog(etat, kFichierCible);
  EcrireLigneLog(etat, TexteSystemeVersWindows1252(etat.NomFichierCible));
}

// The end of a run, in an order that never shows a success before the files are safe: target
// lines on disk, statistics into the log and the log flushed, the target in its place, the log
// closed.
BilanConversion TerminerFichiers(EtatGlobal& etat) {
  if (!etat.FichierCible.Synchroniser()) {
    EchouerSurFichier(etat, etat.NomFichierCible, ProblemeFichier::Ecriture);
    return {};
  }
  BilanConversion bilan = EcrireBilanLog(etat);
  if (!etat.Arret && !etat.FichierLog.Vider())
    EchouerSurFichier(etat, etat.NomFichierLog, ProblemeFichier::Ecriture);
  if (!etat.Arret && !FermerFichierTexte(etat.FichierCible))
    EchouerSurFichier(etat, etat.NomFichierCible, ProblemeFichier::Ecriture);
  if (!etat.Arret) FermerLog(etat);
  return etat.Arret ? BilanConversion{} : bilan;
}

BilanConversion Convertir(EtatGlobal& etat, const Conversion& conversion,
                          const OptionsConversion& options) {
  if (!OuvrirSource(etat) || !CreerCible(etat)) return {};
  InitialiserLog(etat);
  EcrireEnTete(etat, conversion.titre);
  ConvertirLignes(etat, conversion, options);
  return etat.Arret ? BilanConversion{} : TerminerFichiers(etat);
}

}  // namespace

ResultatConversion ExecuterConversion(EtatGlobal& etat, const Conversion& conversion,
                                      const OptionsConversion& options) {
  etat.Arret.reset();
  ResultatConversion resultat{std::nullopt, Convertir(etat, conversion, options)};
  if (etat.Arret) {
    TerminerLogArrete(etat, *etat.Arret);
    etat.FichierCible.Abandonner();
  }
  FermerFichierTexte(etat.FichierSource);
  resultat.arret = etat.Arret;
  return resultat;
}

}  // namespace morvalis
