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

// On a file system that folds case, two free names can be one file: once the log exists, the
// target's name must not reach it.
void RefuserCibleQuiEstLeJournal(EtatGlobal& etat) {
  SystemeFichiers& fichiers = etat.services.fichiers;
  const std::optional<Identite> journal = IdentiteDuNom(fichiers, etat.NomFichierLog);
  if (journal && IdentiteDuNom(fichiers, etat.NomFichierCible) == journal)
    EchouerSurFichier(etat, etat.NomFichierCible, ProblemeFichier::Creation);
}

// A signal that came after the last read stops the run all the same, up to the moment the
// target takes its name.
void ArreterSurInterruption(EtatGlobal& etat) {
  if (const std::optional<int> signal = etat.services.fichiers.Interruption())
    ArreterConversion(etat, ArretSurSignal(*signal));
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
  if (!etat.Arret) RefuserCibleQuiEstLeJournal(etat);
  if (!etat.Arret) ArreterSurInterruption(etat);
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
  etat.FichierCible = FluxEcriture();  // nothing of an earlier run's target
  ResultatConversion resultat{std::nullopt, Convertir(etat, conversion, options)};
  if (etat.Arret) {
    // The new target goes first: on a full disk its room is what the log's last lines need.
    etat.FichierCible.Abandonner();
    TerminerLogArrete(etat, *etat.Arret);
  }
  FermerFichierTexte(etat.FichierSource);
  resultat.arret = etat.Arret;
  return resultat;
}

}  // namespace morvalis
