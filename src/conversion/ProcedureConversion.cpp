#include "conversion/ProcedureConversion.h"

#include "io/UtilitairesFichiers.h"
#include "io/UtilitairesLog.h"
#include "io/Windows1252.h"
#include "shell/ArretFatal.h"

namespace morvalis {

namespace {

constexpr TexteAnsi kFichierSource{"Fichier source:"};
constexpr TexteAnsi kFichierCible{"Fichier cible:"};

void OuvrirSource(EtatGlobal& etat) {
  if (!OuvrirFichierTexte(etat.FichierSource, etat.NomFichierSource))
    ArreterSurProblemeFichier(etat, etat.NomFichierSource, ProblemeFichier::Ouverture);
}

// The target is never the source or the log under another name. It is written beside its name
// and put in place at the end, so that a run that stops early leaves an earlier target whole.
void CreerCible(EtatGlobal& etat) {
  const bool autreFichier = !MemeFichier(etat.NomFichierCible, etat.NomFichierSource) &&
                            !MemeFichier(etat.NomFichierCible, etat.NomFichierLog);
  if (!autreFichier || !CreerFichierTexteParRemplacement(etat.FichierCible, etat.NomFichierCible))
    ArreterSurProblemeFichier(etat, etat.NomFichierCible, ProblemeFichier::Creation);
}

void EcrireEnTete(EtatGlobal& etat, std::string_view titre) {
  EcrireLigneLog(etat, titre);
  EcrireLigneLog(etat, etat.services.horloge.DateHeureLog());
  EcrireLigneLog(etat, kFichierSource);
  EcrireLigneLog(etat, TexteSystemeVersWindows1252(etat.NomFichierSource));
  EcrireLigneLog(etat, kFichierCible);
  EcrireLigneLog(etat, TexteSystemeVersWindows1252(etat.NomFichierCible));
}

// Batch runs have no observer: one untaken branch per line.
void SignalerAvancee(EtatGlobal& etat) {
  if (etat.Suivi == nullptr) return;
  const std::int64_t lues = etat.FichierSource.Line() - 1;
  if (lues % SuiviConversion::kLignesEntreAvancees == 0) etat.Suivi->Avancer(lues);
}

void ConvertirLignes(EtatGlobal& etat, const Conversion& conversion,
                     const OptionsConversion& options) {
  // One point for the whole run, never emptied: a field a line does not set keeps its value.
  EnregPoint point;
  std::string cible;
  while (!etat.FichierSource.AtEndOfStream()) {
    const std::string_view ligne = etat.FichierSource.ReadLine();
    SignalerAvancee(etat);
    if (!conversion.lire(etat, ligne, options, point)) continue;
    if (!conversion.ecrire(etat, ligne, options, point, cible)) continue;
    if (!etat.FichierCible.WriteLine(cible))
      ArreterSurProblemeFichier(etat, etat.NomFichierCible, ProblemeFichier::Ecriture);
  }
  if (etat.FichierSource.EnErreur())
    ArreterSurProblemeFichier(etat, etat.NomFichierSource, ProblemeFichier::Lecture);
  if (etat.Suivi != nullptr) etat.Suivi->TerminerLecture();
}

// Every target line reaches the disk before the statistics are shown; the target takes its name
// only once the log is complete too. A failure on either way is a fatal stop, never a success.
void ViderCible(EtatGlobal& etat) {
  if (!etat.FichierCible.Vider())
    ArreterSurProblemeFichier(etat, etat.NomFichierCible, ProblemeFichier::Ecriture);
}

void FermerCible(EtatGlobal& etat) {
  if (!FermerFichierTexte(etat.FichierCible))
    ArreterSurProblemeFichier(etat, etat.NomFichierCible, ProblemeFichier::Ecriture);
}

}  // namespace

void ExecuterConversion(EtatGlobal& etat, const Conversion& conversion,
                        const OptionsConversion& options) {
  OuvrirSource(etat);
  CreerCible(etat);
  InitialiserLog(etat);
  EcrireEnTete(etat, conversion.titre);
  ConvertirLignes(etat, conversion, options);
  ViderCible(etat);
  EcrireBilanLog(etat);
  FermerLog(etat);
  FermerFichierTexte(etat.FichierSource);
  FermerCible(etat);
}

}  // namespace morvalis
